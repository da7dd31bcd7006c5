// The finale: the diamonds' timeline after the big rock breaks, the 3 s craft of
// the diamond pickaxe, the credits with the saved completion, and the return to
// a start screen that has its settings button and flags where they belong.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/Scripts/Saving/GameState.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Files.h"
#include "platform/HeadlessDriver.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// One process of the game: an engine with its headless game->driver.
struct Game {
    pf::Engine engine;
    pf::HeadlessDriver driver{engine};
};

class FinaleTest : public ::testing::Test {
protected:
    FinaleTest() { testenv::startFromNewGame(dir); }
    /// Starts a new process of the game (ending the one before), on the save file if there is one.
    void start(bool mobile = true, const GameData* saved = nullptr) {
        if (saved) {
            ASSERT_TRUE(pf::Files::createDirectory(dir.path() + "/data"));
            ASSERT_TRUE(pf::Files::writeAtomic(savePath(), GameDataToJson(*saved), false));
        }
        game.reset();
        ResetAllGameState();
        game = std::make_unique<Game>();
        pf::Culture::setCurrent(pf::CultureId::English);
        MobileAndTesting::desktopRequested = !mobile;
        scene::buildGameScene(game->engine);
        game->driver.start();
        game->driver.runSeconds(1.0);
        ending = scene().findAny("TheEnding")->getComponent<TheEnding>();
        ASSERT_NE(ending, nullptr);
    }
    pf::Scene& scene() { return game->engine.scene(); }
    void TearDown() override {
        game.reset();
        pf::Culture::resetCurrent();
    }
    std::string savePath() const { return dir.path() + "/data/delvmoor-save.json"; }
    bool playing(const char* name) const {
        Sounds* s = AudioManager::Instance ? AudioManager::Instance->Find(name) : nullptr;
        return s && s->source && s->source->isPlaying();
    }
    float volume(const char* name) const { return AudioManager::Instance->Find(name)->volume; }
    /// Runs until the condition holds and returns the game time it took from `from`.
    double secondsUntil(const std::function<bool()>& condition, double from) {
        EXPECT_TRUE(game->driver.runUntil(condition, 60)) << "never happened";
        return pf::Time::time() - from;
    }
    /// The big rock has broken and the diamonds are up; returns when the craft button can be used.
    void diamondsUp() {
        TheEnding::bigRockBroken = true;
        ASSERT_TRUE(game->driver.runUntil([&] { return ending->craftButton->activeSelf() && !ending->blockScreen->activeSelf(); }, 10));
    }
    testenv::TempDir dir;
    std::unique_ptr<Game> game;
    TheEnding* ending = nullptr;
};

TEST_F(FinaleTest, DiamondsAppearInTheirOrderAndTheCraftButtonAfterThem) {
    start();
    game->driver.setFrameTime(0.01f);
    TheEnding::bigRockBroken = true;
    game->driver.step();  // the start check sees it
    const double t0 = pf::Time::time();
    EXPECT_TRUE(TheEnding::broken);
    EXPECT_NEAR(secondsUntil([&] { return ending->diamond1->activeSelf(); }, t0), 0.45, 0.011);
    EXPECT_FALSE(ending->diamond3->activeSelf());
    EXPECT_TRUE(ending->blockScreen->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return ending->diamond3->activeSelf(); }, t0), 1.55, 0.011);
    EXPECT_FALSE(ending->diamond2->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return ending->diamond2->activeSelf(); }, t0), 2.65, 0.011);
    EXPECT_NEAR(secondsUntil([&] { return ending->craftButton->activeSelf(); }, t0), 3.55, 0.011);
    EXPECT_TRUE(ending->blockScreen->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return !ending->blockScreen->activeSelf(); }, t0), 3.783, 0.011);
    EXPECT_EQ(ending->diamondCount, 3);
    // Floating keeps each diamond within its circle and its scale band.
    const float s = ending->diamond1->localScale().x;
    EXPECT_GE(s, 1.85f);
    EXPECT_LE(s, 2.05f);
    // Once per big rock.
    game->driver.runSeconds(1);
    EXPECT_EQ(ending->diamondCount, 3);
}

TEST_F(FinaleTest, CraftingCountsItsDotsAndTheCreditsSaveTheCompletionFromTheScroll) {
    start();
    diamondsUp();
    game->driver.setFrameTime(0.01f);
    const pf::Vec3 rest = ending->diamond1->localPosition();
    ending->PressCraftPickaxe();
    EXPECT_TRUE(TheAnvil::pickaxe14_crafted);
    EXPECT_FALSE(SetRockScreen::isInMiningSession);
    EXPECT_FALSE(ending->craftButton->activeSelf());
    // The dots: 0, 1, 2, 3, then 0 again, one step per 0.35 s.
    std::vector<std::string> seen{ending->craftingText->text()};
    while (!ending->craftingCompleted) {
        game->driver.step();
        const std::string t = ending->craftingText->text();
        if (t != seen.back()) seen.push_back(t);
    }
    const double done = pf::Time::time();
    // Fine steps for the credits' five waits, so the frames add little to them.
    game->driver.setFrameTime(0.002f);
    ASSERT_GE(seen.size(), 5u);
    const std::vector<std::string> first{"Crafting", "Crafting.", "Crafting..", "Crafting...", "Crafting"};
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5), first);
    EXPECT_FALSE(ending->diamond1->activeSelf());
    EXPECT_FLOAT_EQ(ending->craftingFrame->color.a, 1.0f);
    // The left diamond slid to the middle, at its rest height.
    EXPECT_FLOAT_EQ(ending->diamond1->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ending->diamond1->localPosition().y, rest.y);

    EXPECT_NEAR(secondsUntil([&] { return ending->creditsBlackFrame->activeSelf(); }, done), 1.67, 0.011);
    EXPECT_TRUE(playing("CreditsMusic"));
    EXPECT_FALSE(TheEnding::isEndingCompleted);
    EXPECT_NEAR(secondsUntil([&] { return TheEnding::isEndingCompleted; }, done), 6.292, 0.011);
    EXPECT_NEAR(volume("CreditsMusic"), 0.7f, 1e-6f);
    EXPECT_TRUE(TheAnvil::pickaxe14_crafted);
    // Quitting during the scroll: the save on quit holds the completion, and a restart reads it.
    game->driver.runSeconds(2.0);
    game->engine.quit();
    auto text = pf::Files::readAll(savePath());
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(GameDataFromJson(*text).isEndingCompleted);
}

TEST_F(FinaleTest, ASaveWrittenDuringTheCreditsReloadsAsCompleted) {
    start();
    diamondsUp();
    ending->PressCraftPickaxe();
    ASSERT_TRUE(game->driver.runUntil([] { return TheEnding::isEndingCompleted; }, 15));
    // The next autosave (every 5 s) writes the record while the credits scroll.
    game->driver.runSeconds(5.5);
    ASSERT_TRUE(ending->creditsBlackFrame->activeSelf());
    auto text = pf::Files::readAll(savePath());
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(GameDataFromJson(*text).isEndingCompleted);

    // A new process loads it.
    start();
    EXPECT_TRUE(TheEnding::isEndingCompleted);
}

struct ReturnCase {
    const char* name;
    bool mobile;
};

TEST_F(FinaleTest, TheReturnGivesBackTheMenuMusicTheSettingsButtonAndTheFlags) {
    for (const ReturnCase& c : {ReturnCase{"touch", true}, ReturnCase{"desktop", false}}) {
        SCOPED_TRACE(c.name);
        start(c.mobile);
        TheEnding* e = ending;
        ASSERT_NE(e->flags, nullptr);
        ASSERT_NE(e->mainMenuSettingsBtn, nullptr);
        // Where the flags stand on the start screen: the finale is entered from the hub.
        const pf::Vec3 onStartScreen = e->flags->localPosition();
        if (!c.mobile) e->flags->setLocalPosition({-414, -339, 0});
        const pf::Vec3 inHub = e->flags->localPosition();
        TheEnding::bigRockBroken = true;
        ASSERT_TRUE(game->driver.runUntil([&] { return !e->blockScreen->activeSelf() && e->craftButton->activeSelf(); }, 10));
        e->PressCraftPickaxe();
        game->driver.runSeconds(3.5 + 1.5);
        EXPECT_FLOAT_EQ(e->flags->localPosition().x, -426.0f);
        EXPECT_FALSE(e->mainMenuSettingsBtn->activeSelf());
        EXPECT_FALSE(e->endingButton->activeSelf());
        e->GoToMainMenu();
        EXPECT_FALSE(SetRockScreen::isInEnding);
        EXPECT_FALSE(TheEnding::bigRockBroken);
        EXPECT_FALSE(TheEnding::broken);
        EXPECT_TRUE(playing("MainMenuMusic"));
        EXPECT_FLOAT_EQ(volume("MainMenuMusic"), 0.565f);
        EXPECT_FALSE(playing("CreditsMusic"));
        game->driver.runSeconds(1.5);  // the circle grows, the field is set off, the circle shrinks
        EXPECT_FALSE(e->creditsBlackFrame->activeSelf());
        EXPECT_FALSE(e->endingStuff->activeSelf());
        EXPECT_FALSE(e->circleObject->activeSelf());
        EXPECT_TRUE(e->startScreen->activeSelf());
        EXPECT_TRUE(e->mainMenuSettingsBtn->activeSelf());
        const pf::Vec3 expected = c.mobile ? inHub : onStartScreen;
        EXPECT_FLOAT_EQ(e->flags->localPosition().x, expected.x);
        EXPECT_FLOAT_EQ(e->flags->localPosition().y, expected.y);
        // The sequence can run again in the same session.
        TheEnding::bigRockBroken = true;
        game->driver.runSeconds(1.0);
        EXPECT_TRUE(e->diamond1->activeSelf());
    }
}

// What a player sees of the run's display: the finale's field shows the big
// rock alone, and the return gives the next run its counters back.
TEST_F(FinaleTest, TheFinaleHidesTheRunCountersAndItsReturnShowsThemAgain) {
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "touch" : "desktop");
        start(mobile);
        SetRockScreen* run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
        auto* ledger = scene().findAny("GoldAndOreMechanics")->getComponent<GoldAndOreMechanics>();
        const std::vector<std::pair<const char*, pf::SceneObject*>> counters = {
            {"gold ore text", &ledger->goldText_MineScreen->object()},
            {"gold ore icon", scene().findAny("GoldIcon_frame")},
            {"timer", &run->timerText->object()},
        };
        pf::SceneObject* barTotal = scene().findAny("TotalGoldFrame");
        ASSERT_NE(barTotal, nullptr);
        for (const auto& [name, o] : counters) {
            ASSERT_NE(o, nullptr) << name;
            EXPECT_TRUE(o->activeInHierarchy()) << name << " before the finale";
        }
        run->PressEndingBtn();
        ASSERT_TRUE(game->driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 10));
        EXPECT_TRUE(run->bigRock->activeInHierarchy());
        for (const auto& [name, o] : counters) EXPECT_FALSE(o->activeInHierarchy()) << name << " in the finale";
        EXPECT_FALSE(barTotal->activeInHierarchy()) << "the hub's bar icons stay with the hub";
        diamondsUp();
        ending->PressCraftPickaxe();
        game->driver.runSeconds(3.5 + 1.5);
        ending->GoToMainMenu();
        game->driver.runSeconds(1.5);
        EXPECT_FALSE(run->bigRock->activeInHierarchy());
        for (const auto& [name, o] : counters) EXPECT_TRUE(o->activeInHierarchy()) << name << " after the return";
        EXPECT_FALSE(scene().findAny("mineTheBigRock")->activeInHierarchy()) << "the finale's call stays behind";
    }
}

TEST_F(FinaleTest, PressingReturnMidCreditsStopsThemWhereTheyAre) {
    start();
    diamondsUp();
    ending->PressCraftPickaxe();
    game->driver.runSeconds(3.5);  // crafted; the credits wait before their music
    ending->GoToMainMenu();
    game->driver.runSeconds(10);
    EXPECT_FALSE(TheEnding::isEndingCompleted) << "the scroll never started";
    EXPECT_FALSE(ending->creditsBlackFrame->activeSelf());
    EXPECT_FALSE(playing("CreditsMusic"));
}

TEST_F(FinaleTest, TheFinaleButtonLeadsToTheBigRockWhoseBreakStartsTheDiamonds) {
    start(false);
    SetRockScreen* run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
    LocalizationScript* loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    ASSERT_NE(loc->mineTheBigRock, nullptr);
    pf::SceneObject& banner = loc->mineTheBigRock->object();
    EXPECT_FALSE(banner.activeInHierarchy()) << "no call to mine the big rock before the finale";
    run->PressEndingBtn();
    ASSERT_TRUE(game->driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 10));
    EXPECT_TRUE(banner.activeInHierarchy());
    EXPECT_EQ(loc->mineTheBigRock->text(), "Mine the big rock!");
    RockMechanics* big = run->bigRock->getComponent<RockMechanics>();
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(run->bigRock->activeInHierarchy());
    big->DamageRock(1e9f);
    ASSERT_TRUE(game->driver.runUntil([&] { return TheEnding::bigRockBroken; }, 5));
    game->driver.runFrames(1);
    EXPECT_FALSE(banner.activeInHierarchy()) << "the call gives way to the diamonds";
    EXPECT_TRUE(game->driver.runUntil([&] { return ending->craftButton->activeSelf(); }, 5));
    // Completing it is an achievement.
    ending->PressCraftPickaxe();
    ASSERT_TRUE(game->driver.runUntil([] { return TheEnding::isEndingCompleted; }, 15));
    EXPECT_TRUE(Achievements::ach_beatGame);
}

TEST_F(FinaleTest, ACompletedGameHidesTheFinaleButtonAfterItsStartWait) {
    GameData saved;
    saved.isEndingCompleted = true;
    ASSERT_TRUE(pf::Files::createDirectory(dir.path() + "/data"));
    ASSERT_TRUE(pf::Files::writeAtomic(savePath(), GameDataToJson(saved), false));
    game = std::make_unique<Game>();
    scene::buildGameScene(game->engine);
    ending = scene().findAny("TheEnding")->getComponent<TheEnding>();
    ASSERT_NE(ending->endingButton, nullptr);
    game->driver.start();
    // Shown as if the tree had just revealed it: the wait hides it at 0.8 s.
    ending->endingButton->setActive(true);
    game->driver.runSeconds(0.75);
    EXPECT_TRUE(ending->endingButton->activeSelf());
    game->driver.runSeconds(0.1);
    EXPECT_FALSE(ending->endingButton->activeSelf());
}

// ---------------------------------------------------------------- texts

TEST_F(FinaleTest, TheCreditsAreWrittenInTheChosenLanguageWithTheComposersName) {
    start();
    LocalizationScript* loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    EXPECT_EQ(loc->musicByEnd->text(), "Music by: Quenbrisk");
    EXPECT_EQ(loc->developedByEnd->text(), "Developed by: Orlavine Games");
    EXPECT_EQ(loc->delvmoorCredits->text(), "Delvmoor!");
    EXPECT_EQ(loc->craftPickaxe->text(), "Craft Pickaxe");
    // Stepping the language rewrites them all, shown or not (English -> French).
    loc->ChooseLanguage(true);
    EXPECT_EQ(loc->delvmoorCredits->text(), "ALLER MINER !");
    EXPECT_EQ(loc->musicByEnd->text(), "Musique par : Quenbrisk");
    // An empty composer name leaves the prefix alone.
    LocalizationScript::musicCreditName1.clear();
    loc->EndingTexts();
    EXPECT_EQ(loc->musicByEnd->text(), "Musique par : ");
    // With no language flag set nothing changes.
#define CLEAR_FLAG(e, code, name, flag, flagObject) LocalizationScript::flag = false;
    DELVMOOR_LANGUAGES(CLEAR_FLAG)
#undef CLEAR_FLAG
    loc->craftPickaxe->setText("kept");
    loc->EndingTexts();
    EXPECT_EQ(loc->craftPickaxe->text(), "kept");
}

}  // namespace
