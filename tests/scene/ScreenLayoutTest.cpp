// Every screen a player meets, in every language, both configurations and two
// window sizes, looked at by the layout check (tests/support/ScreenLayout.h):
// the walk goes through the game with taps and clicks the way a player does,
// granting metal and points where a real game would have played for hours.
// One test case per configuration and size, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/front/FrontFixture.h"
#include "game/localization/TextTable.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/ui/Button.h"
#include "support/AutoPlayer.h"
#include "support/ScreenLayout.h"

namespace {

// One row of the test's parameters. The size is kept as an index, not as a window size, because
// the test's printed name is chosen from it too.
struct Case {
    bool desktop;
    int size;  ///< index into layout::kSizes
};

// Walks one game from the start screen onwards and collects layout faults on the way. Look only
// adds to the list, so a badly laid out screen does not stop the walk; Report decides at the end
// whether the case fails. A tap or wait that must succeed is asserted on the spot, since later
// screens depend on it.
class ScreenLayout : public fronttest::FrontTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // Set before Build, so that code reading the locale while the game is built finds US
        // English whatever the machine uses. TearDown removes the variable, or it would stay for
        // later tests in the same process.
        setenv("LC_ALL", "en_US.UTF-8", 1);
        desktop = GetParam().desktop;
        size = layout::kSizes[GetParam().size];
        Build(desktop);
        // The window takes its size once the scene exists, keeping the current full screen mode.
        // The short run after it gives the interface frames to follow before the first look.
        pf::Application::setResolution(size.gameWidth, size.gameHeight, pf::Application::fullScreenMode());
        driver.runSeconds(0.2);
        loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        ASSERT_NE(loc, nullptr);
    }
    void TearDown() override {
        unsetenv("LC_ALL");
        fronttest::FrontTest::TearDown();
    }

    /// The screen as it stands, in each language in turn (back to the first at the end).
    void Look(const std::string& screen) {
        // Counts screens, not checks: one call adds 1 however many languages it goes through.
        ++screens;
        for (int i = 0; i < texts::kLanguageCount; ++i) {
            // The code is read again on each pass, so a fault is filed under the language on
            // screen at that moment.
            const layout::Where where{screen, std::string(texts::languageCode(LocalizationScript::languageChosen)),
                                      desktop ? "desktop" : "touch", size.name};
            layout::CheckScreen(engine, size, where, faults);
            // Switching comes after the check, so the first pass covers the language already
            // shown. The step gives the new texts a frame before they are measured.
            loc->ChooseLanguage(true);
            driver.step();
        }
    }
    // The result is used in two ways: asserted where the walk cannot go on without the tap, or
    // tested with a plain if where a button may be absent.
    bool Tap(const char* name) { return player.TapNamed(name); }
    bool WaitFor(const char* name, double seconds = 5) {
        return driver.runUntil([&] { return Shown(name); }, seconds);
    }
    // Known faults are printed and counted but do not fail the case. With 2 new and 3 known faults
    // the summary says 5 faults, 3 of them known, and the test fails on the 2.
    void Report() {
        int failing = 0, knownCount = 0;
        for (const layout::Fault& f : faults) {
            if (f.known)
                ++knownCount;
            else
                ++failing;
        }
        // One line per fault, the known ones too, so the list can be emptied.
        for (const layout::Fault& f : faults) std::printf("%s\n", f.line().c_str());
        std::printf("%d screens looked at, %d faults, %d of them known\n", screens, failing + knownCount, knownCount);
        EXPECT_EQ(failing, 0) << "layout faults (listed above)";
        // Guards the optional branches. With each of them skipped the walk still makes 15 looks,
        // so at least five conditional screens must turn up as well.
        EXPECT_GE(screens, 20) << "the walk reached fewer screens than it should";
    }

    bool desktop = false;
    layout::WindowSize size{};
    LocalizationScript* loc = nullptr;
    autoplay::AutoPlayer player{engine, driver, false};
    std::vector<layout::Fault> faults;
    int screens = 0;
};

TEST_P(ScreenLayout, EveryScreenInEveryLanguage) {
    // Replaces the member's default player, which is built for touch, with one for this case's
    // input.
    player = autoplay::AutoPlayer{engine, driver, desktop};
    Look("start screen");

    // A new game: the welcome frame, the first run and its results.
    ASSERT_TRUE(Tap("PlayBtn"));
    ASSERT_TRUE(driver.runUntil([&] { return Shown("MiningSessionTutorialFrame_ok") && !MainMenu::isInTransition; }, 5));
    driver.runSeconds(0.5);
    Look("welcome");
    ASSERT_TRUE(Tap("MiningSessionTutorialFrame_ok"));
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession && !MainMenu::isInTransition; }, 10));
    // The condition is never true, so this plays for the full four seconds and the look catches a
    // run in progress. The result is ignored on purpose.
    player.PlayUntil([] { return false; }, 4);
    Look("run");
    ASSERT_TRUE(player.PlayUntil([&] { return Shown("OreAndCraftingTurotialFrame_ok"); }, 120)) << player.lastAction();
    driver.runSeconds(0.5);
    Look("results tutorial");
    ASSERT_TRUE(Tap("OreAndCraftingTurotialFrame_ok"));
    driver.runSeconds(0.5);
    Look("results");

    // The hub, with metal enough for anything.
    ASSERT_TRUE(player.PlayUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 30))
        << player.lastAction();
    // Metals are numbered from 1, so the loop includes kMetalCount.
    for (int m = 1; m <= kMetalCount; ++m) *GoldAndOreMechanics::BarCounter(m) = 1e6;
    driver.runSeconds(0.5);
    Look("tree");
    SkillTree* tree = scene().find("SkillTree")->getComponent<SkillTree>();
    // Only a pointer can hover, so touch has no such screen.
    if (desktop) {
        driver.movePointer(player.ScreenOf(tree->nodes[0]));
        driver.runSeconds(0.5);
        Look("tree tooltip");
    }
    ASSERT_TRUE(player.Tap(tree->nodes[0]));
    driver.runSeconds(0.3);
    // Branches on what the tap brought up, not on the configuration: either a pop-up with its own
    // purchase and close buttons, or no pop-up at all.
    if (Shown("skillTreeDark")) {
        Look("tree pop-up");
        ASSERT_TRUE(player.Tap(tree->tooltipPurchase));
        driver.runSeconds(0.3);
        Look("tree pop-up bought");
        ASSERT_TRUE(player.Tap(tree->tooltipClose));
    } else {
        driver.runSeconds(0.3);
        Look("tree tooltip bought");
    }
    driver.runSeconds(0.3);
    Look("tree after a purchase");

    ASSERT_TRUE(Tap("HubStatsBtn"));
    driver.runSeconds(0.5);
    Look("statistics");
    ASSERT_TRUE(Tap("StatsCloseBtn"));
    driver.runSeconds(0.3);

    ASSERT_TRUE(Tap("HubSettingsBtn"));
    driver.runSeconds(1.2);
    Look("settings");
    if (Tap("CreditsBtn")) {
        driver.runSeconds(0.5);
        Look("credits");
        if (!Tap("CreditsCloseBtn")) Tap("CreditsFrame");
        driver.runSeconds(0.3);
    }
    ASSERT_TRUE(Tap("SettingsCloseBtn"));
    driver.runSeconds(0.3);

    // The other tabs, revealed as the game reveals them, each with its first-visit frame.
    struct Tab {
        int tutorial;
        const char* button;
        const char* frameOk;
        const char* screen;
    };
    const Tab tabs[] = {{2, "TalentsBtn", "TalentTurotialFrame_ok", "talents"},
                        {3, "TheAnvilBtn", "TheAnvilTutorialFrame_ok", "anvil"},
                        {4, "TheMineBtn", "TheMineTutorialFrame_ok", "mine"},
                        {5, "Artifacts_Btn", "ArtifactTutorialFrame_ok", "artifacts"}};
    // Granted before the loop, so there are points to spend when the talents tab offers its reveal
    // button.
    LevelMechanics::totalTalentPoints = 1000;
    for (const Tab& t : tabs) {
        tutorial->SetTutorial(t.tutorial);
        driver.runSeconds(0.2);
        ASSERT_TRUE(Tap(t.button)) << t.button;
        driver.runSeconds(0.6);
        // A frame that appears is looked at and then closed, so the next look sees the tab itself.
        if (Shown(t.frameOk)) {
            Look(std::string(t.screen) + " tutorial");
            ASSERT_TRUE(Tap(t.frameOk));
            driver.runSeconds(0.3);
        }
        Look(t.screen);
        // The name is compared first, so the button is tapped on this tab alone.
        if (std::string(t.screen) == "talents" && Tap("RevealButton")) {
            driver.runSeconds(2.0);
            Look("talent choice");
            auto* levels = scene().findAny("LevelMechanics")->getComponent<LevelMechanics>();
            // Cards are tried in order until one accepts the tap, so just one talent is chosen.
            for (pf::SceneObject* card : levels->cards)
                if (player.Tap(card)) break;
            driver.runSeconds(3.0);  // the card's flight and the next hand's deal
            Look("talent chosen");
        }
        if (std::string(t.screen) == "anvil" && Tap("PickaxeRightBtn")) {
            driver.runSeconds(0.3);
            Look("anvil next pickaxe");
        }
        if (std::string(t.screen) == "mine") {
            if (Tap("TheMineInfoBtn")) {
                driver.runSeconds(0.3);
                Look("mine info");
                if (!Tap("TheMineInfoClose")) Tap("theMineInfoClose");
                driver.runSeconds(0.3);
            }
            if (Tap("PurchaseMineBtn")) {
                driver.runSeconds(1.0);
                Look("mine bought");
            }
        }
    }

    // The reset's confirmation, from the start screen's settings.
    ASSERT_TRUE(player.SelectTab("Upgrades"));
    driver.runSeconds(0.5);

    // Everything bought: the endless upgrades' announcement, the finale, the credits roll.
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        *e.purchased = true;
        *e.purchaseCount = e.maxLevel;
    }
    // The loop above writes the purchases directly, so the running total has to be set by hand
    // before CheckUpgrades looks at the tree.
    SkillTree::totalSkillTreeUpgradesPurchased = kTreeLevelsTotal;
    tree->CheckUpgrades();
    driver.runSeconds(0.5);
    if (Shown("endlessUpgradesPopUp_OK")) {
        Look("endless upgrades");
        ASSERT_TRUE(Tap("endlessUpgradesPopUp_OK"));
        driver.runSeconds(0.3);
    }
    Look("tree bought");
    if (Tap("endingButton")) {
        ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInEnding && !MainMenu::isInTransition; }, 10));
        driver.runSeconds(1.5);
        Look("finale");
    }

    Report();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(Case{false, 0}, Case{false, 1}, Case{true, 0}, Case{true, 1}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Builds names such as Touch_800x600 for {false, 1}. The size text is
                             // picked by index here, so it must be changed together with
                             // layout::kSizes.
                             return std::string(info.param.desktop ? "Desktop" : "Touch") + "_" +
                                    (info.param.size == 0 ? "1280x720" : "800x600");
                         });

}  // namespace
