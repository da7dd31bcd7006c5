// A new game played by the automatic player through the real input path, up to
// the first crafted pickaxe, the Mine bought and a talent chosen, in both
// configurations; then the save file on disk must hold all of it.
#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/front/FrontFixture.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/saving/SaveTestSupport.h"
#include "support/AutoPlayer.h"

namespace {

class ShortGameTest : public fronttest::FrontTest, public ::testing::WithParamInterface<bool> {
protected:
    bool desktop() const { return GetParam(); }
};

TEST_P(ShortGameTest, FirstPickaxeMineAndTalentReachTheSaveFile) {
    Build(desktop());
    autoplay::AutoPlayer player(engine, driver, desktop());
    int runs = 0;
    player.onRunDone = [&](const autoplay::Progress&) { ++runs; };
    const auto done = [] {
        const autoplay::Progress p = autoplay::ReadProgress(pf::Engine::current());
        return p.pickaxesCrafted >= 1 && p.mineBought && p.talentsChosen >= 1;
    };
    ASSERT_TRUE(player.PlayUntil(done, 4 * 3600.0))
        << "stalled after " << runs << " runs; last action: " << player.lastAction();
    EXPECT_FALSE(player.StalledFor(5)) << player.lastAction();
    const autoplay::Progress reached = autoplay::ReadProgress(engine);

    // Two autosaves: the next one that writes holds everything above.
    driver.runSeconds(10.5);
    const std::string text = pf::Files::readAll(dir.path() + "/data/delvmoor-save.json").value_or("");
    ASSERT_FALSE(text.empty());
    const GameData saved = GameDataFromJson(text);
    EXPECT_GE(saved.totalPickaxesCrafted, reached.pickaxesCrafted);
    EXPECT_TRUE(saved.isTheMineUnlocked);
    EXPECT_EQ(saved.level, reached.level);
    EXPECT_EQ(saved.miningSessions, runs);
    int chosen = 0;
    // Every talent's saved flag, from the talents list.
    static constexpr bool GameData::*kChosen[] = {
#define TALENT(number, id, card, badge, textNumber) &GameData::id##_chosen,
#include "game/progression/levels/Talents.def"
    };
    for (bool GameData::*c : kChosen) chosen += saved.*c ? 1 : 0;
    EXPECT_EQ(chosen, reached.talentsChosen);
    int bought = 0;
    for (const UpgradeEntry& e : kUpgradeCatalogue) bought += *e.purchaseCount;
    EXPECT_GE(bought, 1) << "the tree was used";
    EXPECT_TRUE(saved.pressedOkMiningSession);
}

// After some play, the reset from the start screen's settings gives a save file
// equal to a new game's in every field but the confirmed tutorial frames, which
// the reset keeps.
TEST_P(ShortGameTest, TheResetAfterPlayingSavesANewGame) {
    Build(desktop());
    autoplay::AutoPlayer player(engine, driver, desktop());
    ASSERT_TRUE(player.PlayUntil([] { return TheAnvil::totalPickaxesCrafted >= 1 && LevelMechanics::level >= 3; },
                                 4 * 3600.0))
        << player.lastAction();
    ASSERT_TRUE(player.PlayUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 600));
    ASSERT_TRUE(player.BackToStartScreen()) << player.lastAction();
    ASSERT_TRUE(player.ResetThroughSettings()) << player.lastAction();
    driver.runSeconds(10.5);
    const std::string text = pf::Files::readAll(dir.path() + "/data/delvmoor-save.json").value_or("");
    ASSERT_FALSE(text.empty());
    GameData saved = GameDataFromJson(text);
    GameData fresh = savetest::newGameAsSaved();
    EXPECT_TRUE(saved.pressedOkMiningSession && saved.pressedOkCraftingTurotialFrame);
    savetest::copyOwnerFields(saved, fresh, "Tutorial");
    EXPECT_EQ(savetest::differences(saved, fresh), "");
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, ShortGameTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Desktop" : "Touch"; });

}  // namespace
