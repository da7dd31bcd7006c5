// The one-time tutorial frames: the first-run frame or the hub at start, the
// tabs revealed by their triggers, each frame shown once and never again after
// a restart, and testing mode.
#include <functional>

#include "FrontFixture.h"
#include "game/Scripts/Saving/FileDataHandler.h"

namespace {

using fronttest::FrontTest;

// Each test builds one scene through FrontTest; what has to survive a restart is tested with
// TutorialRestartTest below instead.
class TutorialFramesTest : public FrontTest {};

/// Whole sessions of the game one after the other, sharing the save file as a
/// player's successive launches do.
class TutorialRestartTest : public ::testing::Test {
protected:
    using Play = std::function<void(MainMenu&, Tutorial&, pf::HeadlessDriver&)>;
    // Runs once per test, before any session. All sessions of a test then share this one
    // directory, so a later one loads what an earlier one saved.
    TutorialRestartTest() { testenv::startFromNewGame(dir); }
    /// Starts the game, runs one second (the save is loaded, the tutorial has
    /// looked at it), plays, then quits, which saves.
    void Session(const Play& play) {
        // Engine and driver are locals, so each session gets a fresh scene; besides the file, only
        // statics could carry over. The references given to play are valid only while it runs and
        // must not be kept.
        fronttest::NewHubState();
        pf::Engine engine;
        pf::HeadlessDriver driver{engine};
        LocalizationScript::SetSharedTextsEnglish();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        play(*engine.scene().find("MainMenu")->getComponent<MainMenu>(),
             *engine.scene().find("Tutorial")->getComponent<Tutorial>(), driver);
        // Quitting has to come before the flags are cleared, or the save would record them as
        // unconfirmed. Clearing them afterwards means that a flag found set in the next session
        // was loaded from the file.
        engine.quit();
        // The next launch starts with other values in every static.
        Tutorial::pressedOkMiningSession = Tutorial::pressedOkTalent = false;
    }
    // Requires the parents to be active too, not just the object. A name that is not in the scene
    // gives false, the same answer as for a hidden object.
    static bool Shown(MainMenu& m, const char* name) {
        pf::SceneObject* o = m.object().scene().findAny(name);
        return o && o->activeInHierarchy();
    }
    testenv::TempDir dir;
};

TEST_F(TutorialFramesTest, SetTutorialShowsTheOreFrameOrRevealsATabWithItsMark) {
    Build();
    tutorial->SetTutorial(1);
    EXPECT_TRUE(Shown("OreAndCraftingTurotialFrame"));
    const char* tabs[] = {"TalentsBtn", "TheAnvilBtn", "TheMineBtn", "Artifacts_Btn"};
    // Numbers 2 to 5 stand for the tabs in the array's order, hence n - 2: 2 is TalentsBtn and 5
    // is Artifacts_Btn. Each tab is checked as hidden just before its own call, so a call that
    // revealed a later tab as well would fail.
    for (int n = 2; n <= 5; ++n) {
        pf::SceneObject* tab = Find(tabs[n - 2]);
        EXPECT_FALSE(tab->activeSelf()) << tabs[n - 2] << " not earned yet";
        tutorial->SetTutorial(n);
        EXPECT_TRUE(tab->activeSelf());
        EXPECT_TRUE(Find(std::string(tabs[n - 2]) + "_Excl")->activeSelf());
    }
    // Values on both sides of 1..5; the calls only have to return.
    for (int n : {0, 6, -1}) tutorial->SetTutorial(n);  // nothing to do
}

TEST_F(TutorialFramesTest, OkButtonsClickHideTheirFrameAndSetTheirFlag) {
    Build();
    FirstRunDone();
    EnterHub();
    // The number passed to the OK handler, the frame it must hide and the flag it must set.
    struct Case {
        int number;
        const char* frame;
        bool* flag;
    };
    const Case cases[] = {
        {1, "OreAndCraftingTurotialFrame", &Tutorial::pressedOkCraftingTurotialFrame},
        {2, "TalentTurotialFrame", &Tutorial::pressedOkTalent},
        {3, "TheAnvilTutorialFrame", &Tutorial::pressedOkAnvil},
        {4, "TheMineTutorialFrame", &Tutorial::pressedOkMine},
        {5, "ArtifactTutorialFrame", &Tutorial::pressedOkArtifact},
    };
    for (const Case& c : cases) {
        // The frame is switched on directly, so the test does not depend on the condition that
        // normally opens it. The hand cursor is set for a similar reason: the later check for the
        // default cursor then shows a real change.
        Find(c.frame)->setActive(true);
        pf::Cursor::setImage("cursor/hand", {0, 0});
        MainMenu::isInTransition = true;  // the OK buttons click even then
        // Silences the click of the previous round, so a playing sound can come only from this
        // call.
        StopSound("UI_Click1");
        tutorial->TurotialOkBtn(c.number);
        MainMenu::isInTransition = false;
        EXPECT_TRUE(Playing("UI_Click1")) << c.frame;
        EXPECT_TRUE(pf::Cursor::state().useDefault);
        EXPECT_FALSE(Shown(c.frame));
        EXPECT_TRUE(*c.flag);
    }
    StopSound("UI_Click1");
    // A number without a frame still plays the click.
    tutorial->TurotialOkBtn(9);
    EXPECT_TRUE(Playing("UI_Click1"));
}

TEST_F(TutorialFramesTest, TabFramesOpenOnTheirConditionOnly) {
    Build();
    FirstRunDone();
    EnterHub();
    // The anvil tab is revealed by fullGold_1 too, but its frame waits for a pickaxe or rock upgrade.
    SkillTree::fullGold_1_purchased = true;
    menu->SelectScreen("TheAnvilBtn");
    EXPECT_FALSE(Shown("TheAnvilTutorialFrame"));
    // Goes to another tab and back, because the frame's condition is looked at when the tab is
    // selected. Setting the upgrade while the tab is already open would not exercise that.
    menu->SelectScreen("Upgrades");
    SkillTree::improvedPickaxe_1_purchased = true;
    menu->SelectScreen("TheAnvilBtn");
    EXPECT_TRUE(Shown("TheAnvilTutorialFrame"));
    menu->SelectScreen("Artifacts_Btn");
    EXPECT_FALSE(Shown("ArtifactTutorialFrame"));
    // The same detour for the artifacts: away, one artifact found, then back.
    menu->SelectScreen("TheMineBtn");
    Artifacts::artifactsFound = 1;
    menu->SelectScreen("Artifacts_Btn");
    EXPECT_TRUE(Shown("ArtifactTutorialFrame"));
    // These are statics and would otherwise carry over into later tests.
    SkillTree::fullGold_1_purchased = SkillTree::improvedPickaxe_1_purchased = false;
    Artifacts::artifactsFound = 0;
}

TEST_F(TutorialRestartTest, AConfirmedFrameNeverComesBackAfterARestart) {
    Session([](MainMenu& m, Tutorial& t, pf::HeadlessDriver& d) {
        // Stands for a confirmed first-run frame, so the next session starts as a returning
        // player's.
        Tutorial::pressedOkMiningSession = true;
        m.PlayGame();
        d.runUntil([] { return !MainMenu::isInTransition; }, 3);
        m.SelectScreen("TalentsBtn");
        EXPECT_TRUE(t.talentTurotialFrame->activeSelf()) << "a new game's level 1 shows it";
        t.TurotialOkBtn(2);
        // Leaves the tab and returns to it, so that the frame would get a second chance to open.
        m.SelectScreen("Upgrades");
        m.SelectScreen("TalentsBtn");
        EXPECT_FALSE(t.talentTurotialFrame->activeSelf()) << "once only";
    });
    Session([](MainMenu& m, Tutorial&, pf::HeadlessDriver& d) {
        // Session cleared this flag after the first quit, so true here means that it was saved and
        // loaded again.
        EXPECT_TRUE(Tutorial::pressedOkTalent);
        EXPECT_TRUE(Shown(m, "Hub")) << "a returning player's hub is up under the start screen";
        EXPECT_FALSE(Shown(m, "MiningSessionTutorialFrame"));
        EXPECT_TRUE(Shown(m, "StartScreenCanvas"));
        EXPECT_TRUE(Shown(m, "TalentsBtn")) << "its confirmed frame brings the tab back";
        m.PlayGame();
        d.runUntil([] { return !MainMenu::isInTransition; }, 3);
        m.SelectScreen("TalentsBtn");
        EXPECT_TRUE(MainMenu::isInTalents);
        EXPECT_FALSE(Shown(m, "TalentTurotialFrame"));
    });
}

TEST_F(TutorialRestartTest, EarnedTabsComeBackAtStartButTheArtifactsOnlyWhenConfirmed) {
    // Plays nothing: it only sets the earned state, which the quit at the end of the session
    // saves.
    Session([](MainMenu&, Tutorial&, pf::HeadlessDriver&) {
        Tutorial::pressedOkMiningSession = true;
        LevelMechanics::level = 2;
        SkillTree::spawnMoreRocks_3_purchased = true;
        SkillTree::spawnCopper_purchased = true;
        Artifacts::artifactsFound = 1;  // found, but its frame not confirmed
    });
    Session([](MainMenu& m, Tutorial&, pf::HeadlessDriver&) {
        EXPECT_TRUE(Shown(m, "TalentsBtn"));
        EXPECT_TRUE(Shown(m, "TheAnvilBtn"));
        EXPECT_TRUE(Shown(m, "TheMineBtn"));
        // One artifact was found, but that alone does not bring this tab back at start; the other
        // three return on their progress without a confirmed frame.
        EXPECT_FALSE(Shown(m, "Artifacts_Btn"));
        for (const char* mark : {"TalentsBtn_Excl", "TheAnvilBtn_Excl", "TheMineBtn_Excl"})
            EXPECT_FALSE(Shown(m, mark)) << "no marks at start";
    });
    // Puts the statics back to their start values, since they outlive both engines.
    LevelMechanics::level = 1;
    SkillTree::spawnMoreRocks_3_purchased = SkillTree::spawnCopper_purchased = false;
    Artifacts::artifactsFound = 0;
}

TEST_F(TutorialFramesTest, TestingModeShowsEveryTabAndIgnoresTheTriggers) {
    Build(false, true);
    // No trigger has been called at this point, so the tabs are up from the build alone.
    for (const char* tab : {"TalentsBtn", "TheAnvilBtn", "TheMineBtn", "Artifacts_Btn"})
        EXPECT_TRUE(Find(tab)->activeSelf()) << tab;
    // The same call opens the ore frame in an ordinary build; here it must have no effect.
    tutorial->SetTutorial(1);
    EXPECT_FALSE(Shown("OreAndCraftingTurotialFrame"));
    // FirstRunDone was not called, so the first-run frame is absent because of testing mode and
    // not because it was confirmed.
    EXPECT_FALSE(Shown("MiningSessionTutorialFrame"));
}

}  // namespace
