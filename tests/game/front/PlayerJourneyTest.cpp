// A new player's first session with the pointer alone, in both configurations:
// Play, the first-run frame, a run, the results with the ores frame, the hub,
// a tab, the settings, statistics and credits, the way back to the start
// screen, the full reset, and quitting with the progress saved.
#include "FrontFixture.h"
#include "game/run/TimeIsUpFrame.h"
#include "platform/Camera.h"

namespace {

using fronttest::FrontTest;

// Runs each journey twice, with the parameter choosing between mouse and touch.
class PlayerJourneyTest : public FrontTest, public ::testing::WithParamInterface<bool> {
protected:
    bool desktop() const { return GetParam(); }
    /// A tap on a touch screen or a mouse click on the desktop, at the element's centre.
    void Press(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test, so one missing element can bring
        // further failures after it.
        pf::SceneObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInHierarchy()) << name << " is not shown";
        // The press goes to a point on the screen and not to the object, so it takes the same way
        // through the input as a player's.
        const pf::Vec3 screen = pf::Camera::main()->worldToScreen(o->worldPosition());
        const pf::Vec2 at{screen.x, screen.y};
        if (desktop()) {
            // Moves there first and lets a frame pass, so the element sees the pointer arrive
            // before the click, as with a real mouse.
            driver.movePointer(at);
            driver.step();
            driver.click(at);
        } else {
            driver.touchDown(1, at);
            // Down and up fall into separate frames, so the touch is seen as held before it is
            // released.
            driver.step();
            driver.touchUp(1);
        }
        // Gives the effects of the press two frames to show before the caller checks them.
        driver.runFrames(2);
    }
    void UntilCircleDone() { ASSERT_TRUE(driver.runUntil([] { return !MainMenu::isInTransition; }, 3)); }
};

TEST_P(PlayerJourneyTest, FromPlayToQuitWithThePointerAlone) {
    Build(desktop());
    ASSERT_EQ(MobileAndTesting::isMobile, !desktop());
    Press("PlayBtn");
    UntilCircleDone();
    ASSERT_TRUE(Shown("MiningSessionTutorialFrame"));
    Press("MiningSessionTutorialFrame_ok");
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5)) << "the first run";
    SetRockScreen* run = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    // The run is cut short by a direct call. Apart from this and the level-up below, the player's
    // steps go through Press.
    run->EndSession();
    ASSERT_TRUE(driver.runUntil([&] { return Shown("UpgradeButton"); }, 8));
    ASSERT_TRUE(Shown("OreAndCraftingTurotialFrame")) << "the first results explain ores and bars";
    Press("OreAndCraftingTurotialFrame_ok");
    EXPECT_TRUE(Tutorial::pressedOkCraftingTurotialFrame);
    Press("UpgradeButton");
    UntilCircleDone();
    EXPECT_TRUE(Shown("skillTreeScreen"));
    EXPECT_TRUE(MainMenu::isInUpgrades);

    tutorial->SetTutorial(2);  // a level-up reveals the talents tab
    Press("TalentsBtn");
    EXPECT_TRUE(MainMenu::isInTalents);
    ASSERT_TRUE(Shown("TalentTurotialFrame"));
    Press("TalentTurotialFrame_ok");
    Press("Upgrades");
    EXPECT_TRUE(MainMenu::isInUpgrades);

    Press("HubSettingsBtn");
    EXPECT_TRUE(Shown("SettingsFrame"));
    EXPECT_EQ(Shown("ResolutionDropdown"), desktop()) << "window sizes only on the desktop (after a second)";
    Press("SettingsCloseBtn");
    EXPECT_FALSE(Shown("SettingsFrame"));
    Press("HubStatsBtn");
    EXPECT_TRUE(AllStats::isInStats);
    Press("StatsCloseBtn");
    EXPECT_FALSE(AllStats::isInStats);

    Press("HubSettingsBtn");
    Press("MainMenuBtn");
    UntilCircleDone();
    EXPECT_TRUE(Shown("StartScreenCanvas"));
    Press("CreditsBtn");
    EXPECT_TRUE(Shown("CreditsFrame"));
    // The credits have no button of their own here: a press on the frame itself closes them.
    Press("CreditsFrame");
    EXPECT_FALSE(Shown("CreditsFrame"));

    // Any value but zero would do; it gives the reset something to clear.
    AllStats::miningSessions = 5;
    Press("SettingsBtn");
    Press("ResetGameBtn");
    ASSERT_TRUE(Shown("ResetFrame"));
    Press("ResetYesBtn");
    // Waits for the circle object itself. The reset does not set the transition flag, so
    // UntilCircleDone would return at once, before the reset has run.
    ASSERT_TRUE(driver.runUntil([&] { return !menu->circleObject->activeSelf(); }, 3));
    EXPECT_EQ(AllStats::miningSessions, 0) << "the reset ran";
    // The session count is gone, but the first-run frame still counts as confirmed after the
    // reset.
    EXPECT_TRUE(Tutorial::pressedOkMiningSession);

    Press("ExitGameStartBtn");
    EXPECT_TRUE(engine.quitRequested());
    engine.quit();
    EXPECT_TRUE(pf::Files::exists(dir.path() + "/data/delvmoor-save.json")) << "quitting saved the progress";
}

TEST_P(PlayerJourneyTest, PointerOverATabGivesFeedbackOnlyOnTheDesktop) {
    Build(desktop());
    FirstRunDone();
    EnterHub();
    // Stops a hover sound left from entering the hub, so that only the movement below can start
    // it.
    StopSound("HoverUI");
    pf::SceneObject* tab = Find("Upgrades");
    const pf::Vec3 at = pf::Camera::main()->worldToScreen(tab->worldPosition());
    // Moves the real pointer, so the hit test has to find the tab; the effects' own tests call the
    // handlers directly.
    driver.movePointer({at.x, at.y});
    driver.step();
    EXPECT_EQ(Playing("HoverUI"), desktop());
    EXPECT_EQ(pf::Cursor::state().useDefault, !desktop());
    EXPECT_EQ(UIHoverMove::isHoveringBtn, desktop());
    driver.runSeconds(0.15);
    // Same end values as for a single button with these effects: 1.08 times the size and 8 units
    // up. On touch the tab stays as it was.
    EXPECT_FLOAT_EQ(tab->localScale().x, desktop() ? 1.08f : 1.0f);
    EXPECT_FLOAT_EQ(tab->localPosition().y, desktop() ? 8.0f : 0.0f);
    // A point in the corner, away from the tab, so that the element sees the pointer leave.
    driver.movePointer({1, 1});
    driver.runSeconds(0.15);
    EXPECT_FLOAT_EQ(tab->localScale().x, 1.0f);
    EXPECT_TRUE(pf::Cursor::state().useDefault);
}

// The generator turns the parameter into the suffix "Desktop" or "Touch", so a failure names its
// configuration.
INSTANTIATE_TEST_SUITE_P(BothConfigurations, PlayerJourneyTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Desktop" : "Touch"; });

}  // namespace
