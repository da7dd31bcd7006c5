// The reset to a new game that lets every test start fresh in a shared process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameState.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/saving/SaveTestSupport.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/text/Culture.h"
#include "support/TestEnv.h"

namespace {

// Random values are loaded first so that a static the reset misses keeps a foreign value and is
// named in the differences.
TEST(ResetAllGameState, SavedStaticsGetTheNewGameRecordWhateverWasLoaded) {
    savetest::Owners owners;
    owners.load(savetest::randomRecord(11));
    ResetAllGameState();
    // Instance fields belong to the owner objects, not to the reset.
    owners.levels.xpNeedForNextLvl = GameData{}.xpNeedForNextLvl;
    owners.levels.currentXP = GameData{}.currentXP;
    // With the two instance fields put back by hand, what still differs can only come from the
    // statics.
    EXPECT_EQ(savetest::differences(owners.save(), GameData{}), "");
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(GoldAndOreMechanics::totalGoldBars, GoldAndOreMechanics::kStartingBars);
}

TEST(ResetAllGameState, UnsavedStaticsOfEveryKindGoBackToTheirStartValues) {
    pf::Engine engine;
    pf::SceneObject& rock = engine.scene().create("Rock");
    AudioManager player;
    SetRockScreen::timeLeft = 3.5f;
    SetRockScreen::grassLayer = 12;
    SetRockScreen::isInMiningSession = true;
    MainMenu::currentScreen = 4;
    MobileAndTesting::isTesting = true;
    LocalizationScript::yes = "Oui";
    LocalizationScript::pickaxe1_name = "Monsieur Rouille";
    SpawnProjectiles::rockArray.push_back(&rock);
    // Instance now points at a local object. If the reset left it set, it would dangle once this
    // test returns.
    AudioManager::Instance = &player;
    SteamIntgr::noSteamInt = false;
    Artifacts::cheese_spawned = true;
    SkillTree::moreXP_1_price = 250;

    ResetAllGameState();

    EXPECT_EQ(SetRockScreen::timeLeft, 0.0f);
    // Not every start value is zero or empty: this layer starts at -346 and noSteamInt at true, so
    // clearing alone would not do.
    EXPECT_EQ(SetRockScreen::grassLayer, -346);
    EXPECT_FALSE(SetRockScreen::isInMiningSession);
    EXPECT_EQ(MainMenu::currentScreen, 0);
    EXPECT_FALSE(MobileAndTesting::isTesting);
    EXPECT_EQ(LocalizationScript::yes, "");
    EXPECT_EQ(LocalizationScript::pickaxe1_name, "");
    EXPECT_TRUE(SpawnProjectiles::rockArray.empty());
    EXPECT_EQ(AudioManager::Instance, nullptr);
    EXPECT_TRUE(SteamIntgr::noSteamInt);
    EXPECT_FALSE(Artifacts::cheese_spawned);
    EXPECT_EQ(SkillTree::moreXP_1_price, 0.0);
}

TEST(ResetAllGameState, NumberFormatsGoBackToTheDevicesCulture) {
    const char* before = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate the pointer from getenv. An unset variable
    // is kept apart from an empty one, so it can be unset again at the end.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    pf::Culture::resetCurrent();
    EXPECT_EQ(pf::Culture::current().id, pf::CultureId::German);  // read and kept
    // An explicit choice now covers the German one read from the device. The reset has to drop
    // both and read the environment again to arrive at French.
    pf::Culture::setCurrent(pf::CultureId::Russian);
    // The device changes its language between two games (or two tests).
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);

    ResetAllGameState();

    EXPECT_EQ(pf::Culture::current().id, pf::CultureId::French);
    if (saved)
        ::setenv("LC_ALL", saved->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    // The culture is kept once read, so without this French would stay in force for later tests
    // although the variable is restored.
    pf::Culture::resetCurrent();
}

}  // namespace
