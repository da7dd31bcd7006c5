// The full progress reset: under its own circle every owner in the reset table
// goes back to a new game's state, the finale flag clears, the tutorial flags
// stay, and the start screen comes back over the tree.
#include <set>
#include <string_view>

#include "FrontFixture.h"
#include "game/Scripts/Saving/FileDataHandler.h"
#include "game/front/ProgressReset.h"
#include "../saving/SaveTestSupport.h"

namespace {

using fronttest::FrontTest;

// Adds nothing to FrontTest; the separate type only gives these tests their own suite name. The
// menu, engine, driver and temporary directory they use are inherited.
class ProgressResetTest : public FrontTest {};

// The four overloads take non-const references, so each binds to its exact type only, and visiting
// a field of a further type stops compiling until an overload is added. A bool is flipped, so it
// differs from either start value; a number moves by a fixed step, such as 0 to 3 for an int.
void Played(bool& v) { v = !v; }
void Played(int& v) { v += 3; }
void Played(float& v) { v += 1.5f; }
void Played(double& v) { v += 250; }

TEST_F(ProgressResetTest, TheTableRunsInItsOrder) {
    std::vector<std::string_view> ops;
    for (const OwnerReset& r : OwnerResets()) ops.push_back(r.operation);
    // Every owner's reset, in its place.
    const std::vector<std::string_view> expected = {
        "SkillTree::ResetSkillTree",   "AllStats::ResetStats", "Artifacts::ResetArtifacts",
        "GoldAndOreMechanics::ResetBars", "LevelMechanics::ResetLevel", "TheMine::ResetTheMine",
        "TheAnvil::ResetAnvil",        "SpawnProjectiles::ResetSpanwProjeciles", "SkillTree::SkillTreePrices"};
    // Comparing whole vectors makes a swapped, dropped, added or repeated row fail. SkillTree has
    // a row at both ends, so a check on the set of owners alone would not notice one of them going
    // missing.
    EXPECT_EQ(ops, expected);
}

TEST_F(ProgressResetTest, TheSavedRecordIsANewGamesForEveryResetOwnerAndKeepsTheTutorial) {
    Build();
    FirstRunDone();
    EnterHub();
    // A played game: every field moved off its new-game value, within what play reaches.
    GameData played;
    for (const FieldInfo& f : kGameDataFields) visitField(played, f, [](auto& v) { Played(v); });
    // Set outright rather than left to the flip above, so the last check has a finished ending to
    // see cleared.
    played.isEndingCompleted = true;
    // Puts the played record straight into the live objects without going through a file. The
    // record itself stays unchanged and serves below as the reference for the tutorial fields.
    for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->LoadData(played);
    menu->SelectScreen("TheAnvilBtn");
    menu->ResetBtn(true);

    menu->ResetTheEntireGame();
    EXPECT_FALSE(MainMenu::isInTransition) << "the reset circle leaves the settings free";
    // Two stages: the start screen has to be up first, and only then is the circle waited for.
    ASSERT_TRUE(driver.runUntil([&] { return Shown("StartScreenCanvas"); }, 1));
    EXPECT_FALSE(Shown("ResetFrame"));
    ASSERT_TRUE(driver.runUntil([&] { return !menu->circleObject->activeSelf(); }, 2));
    engine.quit();  // the save on quitting writes the reset state

    FileDataHandler file(dir.path() + "/data", "delvmoor-save.json");
    std::optional<GameData> written = file.Load("", false);
    // Stops the test here if nothing could be read, since the optional is dereferenced from here
    // on.
    ASSERT_TRUE(written.has_value());
    const GameData fresh = savetest::newGameAsSaved();
    // Taken from the reset table itself, so an owner added there is compared below without a
    // change to this test.
    std::set<std::string_view> reset;
    for (const OwnerReset& r : OwnerResets()) reset.insert(r.owner);
    std::string differ, kept;
    // Field names are gathered into strings so that one failure lists all the offenders. Reset
    // owners are compared with a new game, the Tutorial with the played record; a field of some
    // other owner is not compared at all.
    for (const FieldInfo& f : kGameDataFields) {
        if (reset.count(f.owner) && !savetest::sameBits(*written, fresh, f)) differ += std::string(f.name) + " ";
        if (f.owner == "Tutorial" && !savetest::sameBits(*written, played, f)) kept += std::string(f.name) + " ";
    }
    EXPECT_EQ(differ, "") << "fields not back to a new game's";
    EXPECT_EQ(kept, "") << "the tutorial flags are kept on purpose";
    EXPECT_FALSE(written->isEndingCompleted);
}

TEST_F(ProgressResetTest, AfterTheResetTheHubShowsTheTreeUnderTheStartScreenAndPlayLeadsThere) {
    Build();
    FirstRunDone();
    EnterHub();
    menu->SelectScreen("TheMineBtn");
    menu->OpenSettings();
    MainMenu::pressedDelvmoor = false;
    menu->ResetTheEntireGame();
    ASSERT_TRUE(driver.runUntil([&] { return !menu->circleObject->activeSelf(); }, 3));
    EXPECT_TRUE(Shown("StartScreenCanvas"));
    EXPECT_FALSE(menu->settingsFrame->activeSelf());
    EXPECT_FALSE(Shown("mineScreen"));
    EXPECT_TRUE(menu->skillTreeScreen->activeSelf());
    EXPECT_TRUE(menu->skillTreeBackground->activeSelf());
    EXPECT_FALSE(MainMenu::isInUpgrades || MainMenu::isInTheMine);
    // The tree is on screen while the number still belongs to the tab that was open, so after a
    // reset currentScreen does not tell which screen is visible.
    EXPECT_EQ(MainMenu::currentScreen, 4) << "the number is left as it was";
    EXPECT_FALSE(menu->hexagonColl->activeSelf());
    EXPECT_TRUE(Tutorial::pressedOkMiningSession);
    EnterHub();
    EXPECT_TRUE(Shown("skillTreeScreen"));
    EXPECT_FALSE(Shown("MiningSessionTutorialFrame")) << "no tutorial frame comes back";
}

}  // namespace
