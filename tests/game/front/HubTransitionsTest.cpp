// The hub's ways in and out: the circle with its music dip on the 60 fps clock,
// the first run from the first-run frame, the run button and the way back from
// the results frame, the Escape key's blockers, the frames and quitting.
#include <functional>
#include <optional>

#include "FrontFixture.h"
#include "support/AutoPlayer.h"
#include "game/run/TimeIsUpFrame.h"
#include "platform/Input.h"

namespace {

using fronttest::FrontTest;
// One frame of the test clock, about 0.0167 s; the unit for the tolerance in ExpectAt.
constexpr double kFrame = 1.0 / 60.0;

// Has no SetUp that builds the scene, because the tests differ in how they begin: some need the
// first run still ahead, and one picks the configuration by parameter.
class HubTransitionsTest : public FrontTest {
protected:
    float MusicVolume() { return audio->Find("MainMenuMusic")->volume; }
    // Runs the game until the condition holds and returns the time since t0, not since this call,
    // so several calls can measure against one start. Gives nullopt if max seconds pass first. The
    // clock only moves forward, so the calls must follow the order of the events.
    std::optional<double> SecondsUntil(const std::function<bool()>& condition, double t0, double max = 3) {
        if (!driver.runUntil(condition, max)) return std::nullopt;
        return pf::Time::timePrecise() - t0;
    }
    // Allows two and a half frames either way, about 0.042 s: an event expected at 0.4 s may come
    // between 0.358 and 0.442 s. The ASSERT guards the dereference below and leaves only this
    // helper, so the calling test carries on.
    void ExpectAt(std::optional<double> at, double expected, const char* what) {
        ASSERT_TRUE(at.has_value()) << what << " never happened";
        EXPECT_NEAR(*at, expected, kFrame * 2.5) << what;
    }
    bool SettingsShown() { return menu->settingsFrame->activeSelf(); }
    // The key press is only queued input until a frame runs, hence the step.
    void PressEscape() {
        driver.pressKey(pf::Key::Escape);
        driver.step();
    }
};

TEST_F(HubTransitionsTest, PlayCoversDipsTheMusicShowsTheTreeAndOpensAgain) {
    Build();
    FirstRunDone();
    const float full = TheEnding::gameMusicFullVolume;
    ASSERT_FLOAT_EQ(MusicVolume(), full);
    const double t0 = pf::Time::timePrecise();
    menu->PlayGame();
    EXPECT_TRUE(MainMenu::isInTransition);
    ExpectAt(SecondsUntil([&] { return menu->circleObject->localScale().x >= 26.0f; }, t0), 0.4, "covered");
    // At the moment of full cover the start screen is still there: it may only go once the circle
    // hides the change.
    EXPECT_TRUE(Shown("StartScreenCanvas"));
    ExpectAt(SecondsUntil([&] { return !Shown("StartScreenCanvas"); }, t0), 0.4, "start screen gone");
    // The dip is 0.3 below full volume. The small margin absorbs rounding from the many small
    // steps, here and in the check for the way back.
    ExpectAt(SecondsUntil([&] { return MusicVolume() <= full - 0.3f + 1e-4f; }, t0), 0.5, "music dipped");
    ExpectAt(SecondsUntil([] { return MainMenu::isInUpgrades; }, t0), 0.9, "tree shown");
    EXPECT_TRUE(MainMenu::isInUpgrades);
    EXPECT_EQ(MainMenu::currentScreen, 1);
    EXPECT_TRUE(Shown("skillTreeScreen"));
    EXPECT_TRUE(Shown("BarCounters"));
    ExpectAt(SecondsUntil([] { return !MainMenu::isInTransition; }, t0), 1.3, "open");
    EXPECT_FALSE(menu->circleObject->activeSelf());
    EXPECT_FALSE(menu->transitionBlock->activeSelf());
    ExpectAt(SecondsUntil([&] { return MusicVolume() >= full - 1e-4f; }, t0), 1.4, "music back");
}

TEST_F(HubTransitionsTest, TheFirstPlayOpensOnTheFirstRunFrameWhoseOkStartsTheRun) {
    Build();
    EXPECT_TRUE(Shown("MiningSessionTutorialFrame")) << "shown under the start screen 0.1 s after start";
    EXPECT_FALSE(Shown("Hub"));
    // The same circle as for a returning player, but without FirstRunDone it opens on the
    // first-run frame, with the hub hidden and no screen flag set.
    EnterHub();
    EXPECT_FALSE(Shown("StartScreenCanvas"));
    EXPECT_FALSE(Shown("Hub"));
    EXPECT_FALSE(MainMenu::isInUpgrades);
    EXPECT_TRUE(Shown("MiningSessionTutorialFrame"));
    tutorial->TurotialOkBtn(0);
    EXPECT_TRUE(Tutorial::pressedOkMiningSession);
    EXPECT_FALSE(Shown("MiningSessionTutorialFrame"));
    EXPECT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5)) << "the first run starts";
}

TEST_F(HubTransitionsTest, TheFinalesCirclesLeaveTheMusicAlone) {
    Build();
    FirstRunDone();
    // Must be set before the circle starts. The volume of 0.1 differs from the full one, so a dip
    // or a recovery by the circle would show in the check.
    SetRockScreen::isInEnding = true;
    audio->ChangeVolume("MainMenuMusic", 0.1f);
    EnterHub();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.1f);
    SetRockScreen::isInEnding = false;
}

TEST_F(HubTransitionsTest, BackToTheStartScreenKeepsTheTreeUnderIt) {
    Build();
    FirstRunDone();
    EnterHub();
    // Goes to the Anvil first, so that the tree under the start screen is a real change and not
    // just the tab that was open.
    menu->SelectScreen("TheAnvilBtn");
    menu->OpenSettings();
    ASSERT_TRUE(SettingsShown());
    EXPECT_TRUE(Shown("MainMenuBtn"));
    menu->BackToTheMainMenu();
    ASSERT_TRUE(driver.runUntil([] { return !MainMenu::isInTransition; }, 3));
    EXPECT_TRUE(Shown("StartScreenCanvas"));
    EXPECT_FALSE(SettingsShown());
    // The flags already say tree while the number still says 3 for the Anvil. Code that needs the
    // screen in use has to read the flags here.
    EXPECT_TRUE(MainMenu::isInUpgrades);
    EXPECT_FALSE(MainMenu::isInTheAnvil);
    EXPECT_EQ(MainMenu::currentScreen, 3) << "the number stays";
    // Start screen and hub share one settings frame, so the button's visibility has to be decided
    // each time the frame opens.
    menu->OpenSettings();
    EXPECT_FALSE(Shown("MainMenuBtn")) << "no way back to the start screen from the start screen";
}

TEST_F(HubTransitionsTest, EscapeTogglesTheSettingsUnlessSomethingBlocksIt) {
    Build();
    FirstRunDone();
    EnterHub();
    struct Blocker {
        const char* what;
        std::function<void(bool)> set;
    };
    pf::SceneObject* credits = menu->creditsFrame;
    // Each entry switches one blocker on and off. They are tried one at a time, so each has to
    // hold Escape back by itself.
    const Blocker blockers[] = {
        {"a run", [](bool on) { SetRockScreen::isInMiningSession = on; }},
        {"the finale", [](bool on) { SetRockScreen::isInEnding = on; }},
        {"the statistics", [](bool on) { AllStats::isInStats = on; }},
        {"the credits", [credits](bool on) { credits->setActive(on); }},
        {"a circle", [](bool on) { MainMenu::isInTransition = on; }},
        {"the run button", [](bool on) { MainMenu::pressedDelvmoor = on; }},
        {"the endless pop-up", [](bool on) { SkillTree::isInEndlessPopUp = on; }},
    };
    for (const Blocker& b : blockers) {
        b.set(true);
        PressEscape();
        EXPECT_FALSE(SettingsShown()) << b.what;
        b.set(false);
    }
    StopSound("UI_Click1");
    // With every blocker off the same key opens the frame, which shows that the refusals above
    // came from the blockers and not from a dead key.
    PressEscape();
    EXPECT_TRUE(SettingsShown());
    EXPECT_TRUE(Playing("UI_Click1"));
    PressEscape();
    EXPECT_FALSE(SettingsShown());
}

TEST_F(HubTransitionsTest, TheResetCircleDoesNotBlockEscape) {
    Build();
    FirstRunDone();
    EnterHub();
    menu->ResetTheEntireGame();
    driver.runSeconds(0.2);
    // The reset plays its circle without setting the transition flag, and that flag is what holds
    // Escape back during the other circles.
    EXPECT_FALSE(MainMenu::isInTransition);
    PressEscape();
    EXPECT_TRUE(SettingsShown());
}

TEST_F(HubTransitionsTest, TheRunButtonStartsARunAndTheResultsLeadBackToTheTree) {
    Build();
    FirstRunDone();
    EnterHub();
    menu->SelectScreen("TheMineBtn");
    menu->DelvmoorBtn();
    // Set by the press and kept through the run and the results; only the return to the tree
    // clears it. Since it also blocks Escape, a flag left set would keep the settings closed in
    // the hub.
    EXPECT_TRUE(MainMenu::pressedDelvmoor);
    EXPECT_FALSE(MainMenu::isInTheMine);
    // The Mine's flag clears at the press, but the number stays 4.
    EXPECT_EQ(MainMenu::currentScreen, 4);
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    EXPECT_FALSE(Shown("Hub"));
    SetRockScreen* run = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    // Ends the run directly instead of waiting for its time to pass.
    run->EndSession();
    TimeIsUpFrame* results = run->timeIsUpFrameScript;
    ASSERT_TRUE(driver.runUntil([&] { return results->upgradeButton->activeInHierarchy(); }, 8));
    EXPECT_TRUE(MainMenu::pressedDelvmoor) << "still set on the results frame";
    run->BackToUpgradesOrKeepMining(true);
    ASSERT_TRUE(driver.runUntil([] { return !MainMenu::isInTransition; }, 3));
    EXPECT_TRUE(Shown("Hub"));
    // The run was started from the Mine, yet the way back opens the tree.
    EXPECT_TRUE(Shown("skillTreeScreen"));
    EXPECT_TRUE(MainMenu::isInUpgrades);
    EXPECT_FALSE(MainMenu::pressedDelvmoor);
    PressEscape();
    EXPECT_TRUE(SettingsShown()) << "back at the tree, Escape works again";
}

TEST_F(HubTransitionsTest, StatisticsCreditsAndResetFramesToggleAndResetTheCursor) {
    Build();
    FirstRunDone();
    EnterHub();
    // Gives the cursor an image of its own first, so that the return to the default on closing is
    // visible.
    pf::Cursor::setImage("cursor/hand", {0, 0});
    menu->OpenStats();
    EXPECT_TRUE(AllStats::isInStats);
    EXPECT_TRUE(menu->statsFrame->activeSelf());
    menu->OpenStats();
    EXPECT_FALSE(AllStats::isInStats);
    EXPECT_TRUE(pf::Cursor::state().useDefault);
    menu->OpenCredits();
    EXPECT_TRUE(menu->creditsFrame->activeSelf());
    menu->OpenCredits();
    EXPECT_FALSE(menu->creditsFrame->activeSelf());
    // Leaves the button at its hover size, as if the pointer had been on it when the frame last
    // closed. Opening the frame has to bring it back to 1, with a z of 0.
    menu->resetYesBtn->setLocalScale({1.08f, 1.08f, 1});
    menu->ResetBtn(true);
    EXPECT_TRUE(menu->resetFrame->activeSelf());
    EXPECT_EQ(menu->resetYesBtn->localScale(), (pf::Vec3{1, 1, 0}));
    menu->ResetBtn(false);
    EXPECT_FALSE(menu->resetFrame->activeSelf());
}

// The parameter is true for the desktop and false for touch.
class StatsIntoARunTest : public HubTransitionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StatsIntoARunTest, TheRunButtonPressedBesideTheStatisticsClosesThem) {
    const bool desktop = GetParam();
    Build(desktop);
    FirstRunDone();
    EnterHub();
    autoplay::AutoPlayer player{engine, driver, desktop};
    ASSERT_TRUE(player.TapNamed("HubStatsBtn"));
    ASSERT_TRUE(AllStats::isInStats);
    // However the run starts (the frame's panel now stands over the run button).
    menu->DelvmoorBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    // Frame and flag have to go together: a flag left set would go on blocking Escape with no
    // statistics on screen.
    EXPECT_FALSE(menu->statsFrame->activeSelf());
    EXPECT_FALSE(AllStats::isInStats);
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, StatsIntoARunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Desktop" : "Touch"; });

TEST_F(HubTransitionsTest, ExitGameQuitsAndTheQuitSaves) {
    Build();
    FirstRunDone();
    menu->ExitGame();
    // ExitGame only raises the request. The test calls quit() itself and looks for the save file
    // after that.
    EXPECT_TRUE(engine.quitRequested());
    engine.quit();
    EXPECT_TRUE(pf::Files::exists(dir.path() + "/data/delvmoor-save.json"));
}

}  // namespace
