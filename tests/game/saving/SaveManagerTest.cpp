// The save manager in a running scene: load at start, the autosave schedule,
// forced saves, rollback and a full restart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Files.h"
#include "game/saving/SaveTestSupport.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {
using pf::Files;
using pf::Log;
using pf::LogLevel;

// Loading happens while the scene starts, so a test that needs an existing save or backup puts it
// on disk with write() before calling startGame().
class SaveManagerTest : public testenv::EngineTest {
protected:
    std::string dataDir() const { return dir.path() + "/data"; }
    std::string savePath() const { return dataDir() + "/delvmoor-save.json"; }
    std::string backupPath() const { return savePath() + ".bak"; }
    std::optional<std::string> read(const std::string& p) const { return Files::readAll(p); }
    // Creates the folder first, because the data folder is a subfolder of the test's directory. A
    // failed ASSERT in here leaves only this helper; the calling test carries on.
    void write(const std::string& p, const std::string& text) {
        ASSERT_TRUE(Files::createDirectory(Files::directoryName(p)));
        ASSERT_TRUE(Files::writeAtomic(p, text, false));
    }
    // Objects a test adds to the scene beforehand take part in the same start as the built ones,
    // which the tests for a second manager and for an inactive owner rely on.
    void startGame() {
        scene::buildGameScene(engine);
        driver.start();
    }
    // Dereferences the static instance unchecked, so call it only after startGame().
    DataPersistenceManager& manager() { return *DataPersistenceManager::instance; }
    // Needs an existing save file: the optional returned by read() is dereferenced without a
    // check.
    GameData fileRecord() { return GameDataFromJson(*read(savePath())); }
};

TEST_F(SaveManagerTest, FreshInstallWritesAtFiveAndBacksUpAtTen) {
    startGame();
    EXPECT_TRUE(Log::contains("No data was found. Initialzing data to defaults", LogLevel::Info));
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(manager().dataPersistenceObjects.size(), 9u);
    // The two runs end at 4.9 s and 5.1 s, one on each side of the first autosave. The third run
    // reaches 10.1 s, just past the second autosave, which makes the backup.
    driver.runSeconds(4.9);
    EXPECT_FALSE(Files::exists(savePath()));
    driver.runSeconds(0.2);
    EXPECT_TRUE(Files::exists(savePath()));
    EXPECT_FALSE(Files::exists(backupPath()));
    driver.runSeconds(5.0);
    // Has to be an ASSERT: two missing files would both read as empty optionals and compare equal
    // below.
    ASSERT_TRUE(Files::exists(backupPath()));
    EXPECT_EQ(read(savePath()), read(backupPath()));
    EXPECT_EQ(savetest::differences(fileRecord(), savetest::newGameAsSaved()), "");
    // The counter is back at 0 once a write has been followed by its verification; the quit test
    // sees it at 1 between the two.
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);
}

TEST_F(SaveManagerTest, QuitWritesAtOnceAndTheNextAutosaveVerifies) {
    startGame();
    driver.runSeconds(7.0);  // the 5 s autosave wrote already
    LevelMechanics::level = 9;
    engine.quit();
    // The autosave at 5 s ran before level became 9, so the 9 in the file can only come from the
    // quit.
    EXPECT_EQ(fileRecord().level, 9);
    // Quitting writes without using up the verification step, so the counter still stands at 1.
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 1);
}

TEST_F(SaveManagerTest, PauseSavesOnTouchDevicesOnlyFromFourSeconds) {
    startGame();
    ASSERT_TRUE(MobileAndTesting::isMobile);
    // The pauses fall at 3.0 s and 4.1 s, around the four-second limit and both before the 5 s
    // autosave. A file found here therefore comes from a pause.
    driver.runSeconds(3.0);
    engine.pause(true);
    engine.pause(false);
    EXPECT_FALSE(Files::exists(savePath()));
    driver.runSeconds(1.1);
    engine.pause(true);
    EXPECT_TRUE(Files::exists(savePath()));
}

TEST_F(SaveManagerTest, PauseOnDesktopDoesNotSave) {
    startGame();
    MobileAndTesting::isMobile = false;
    // 4.5 s is late enough for a pause to save on a touch device and too early for the autosave,
    // so only the device kind can explain the missing file.
    driver.runSeconds(4.5);
    engine.pause(true);
    EXPECT_FALSE(Files::exists(savePath()));
}

TEST_F(SaveManagerTest, SaveControlWritesAtOnce) {
    startGame();
    driver.runSeconds(1.0);
    // A forced save counts as the write step of the cycle. The backup therefore appears at 5.1 s
    // here, not after 10 s as on a fresh install.
    manager().SaveTheGameData();
    EXPECT_TRUE(Files::exists(savePath()));
    driver.runSeconds(4.1);  // the 5 s autosave verifies and backs up
    EXPECT_TRUE(Files::exists(backupPath()));
}

TEST_F(SaveManagerTest, LoneBraceWithoutBackupStartsNewGameAndKeepsTheFileAside) {
    write(savePath(), "{");
    startGame();
    // The log checks compare the manager's wording as it is, spelling included, so a changed
    // message needs the same change here.
    EXPECT_TRUE(Log::contains("Failed to load data file. Attempting to roll back.\n", LogLevel::Warning));
    EXPECT_TRUE(Log::contains("Error occured when tryinh to roll back to backup file at: " + backupPath(),
                              LogLevel::Error));
    EXPECT_TRUE(Log::contains("Tried to roll back, but to backup file exists to roll back to", LogLevel::Error));
    EXPECT_TRUE(Log::contains("No data was found. Initialzing data to defaults", LogLevel::Info));
    EXPECT_TRUE(Log::contains("Kept the unreadable save file at: " + savePath() + ".unreadable", LogLevel::Warning));
    // A missing file would give an empty optional, which never equals the text, so this also
    // proves that the file exists.
    EXPECT_EQ(read(savePath() + ".unreadable"), "{");
    // The new game's first autosave writes to the original path again; the damaged content
    // survives only under the .unreadable name.
    driver.runSeconds(5.1);
    EXPECT_EQ(savetest::differences(fileRecord(), savetest::newGameAsSaved()), "");
}

TEST_F(SaveManagerTest, UnreadableFileWithGoodBackupLoadsTheBackup) {
    GameData saved;
    saved.level = 33;
    // Cut off after the key, as an interrupted write might leave it. Level 33 exists only in the
    // backup, so seeing it live proves where the record came from.
    write(savePath(), "{\"level\": ");
    write(backupPath(), GameDataToJson(saved));
    startGame();
    EXPECT_TRUE(Log::contains("Had to roll back to backup file at: " + backupPath(), LogLevel::Warning));
    EXPECT_EQ(LevelMechanics::level, 33);
    // The damaged file is kept aside even though the backup was good.
    EXPECT_EQ(read(savePath() + ".unreadable"), "{\"level\": ");
    EXPECT_TRUE(FileDataHandler::hadToBackup);
    // One frame is enough to clear the flag, so code that reacts to a rollback has to read it
    // before then.
    driver.step();
    EXPECT_FALSE(FileDataHandler::hadToBackup) << "cleared on the next frame";
}

TEST_F(SaveManagerTest, DeletedSaveFileBesideBackupStartsOver) {
    // Deleting the save file is how a player starts over: the backup must not bring the progress back.
    GameData saved;
    saved.totalGoldBars = 1234.5;
    // Only the backup is written. A missing save file means a new game, while a file that is
    // present but unreadable leads to the rollback.
    write(backupPath(), GameDataToJson(saved));
    startGame();
    EXPECT_TRUE(Log::contains("No data was found. Initialzing data to defaults", LogLevel::Info));
    EXPECT_FALSE(Log::contains("Had to roll back"));
    // Compared with the default record, since a new game's gold total is not zero.
    EXPECT_EQ(GoldAndOreMechanics::totalGoldBars, GameData{}.totalGoldBars);
    driver.runSeconds(10.1);  // written, then verified and backed up
    EXPECT_EQ(savetest::differences(GameDataFromJson(*read(backupPath())), savetest::newGameAsSaved()), "");
}

TEST_F(SaveManagerTest, InfiniteCounterDoesNotStopSaving) {
    startGame();
    driver.runSeconds(1.0);
    // JSON has no number for infinity or NaN, so these two values test whether the record can
    // still be written and read back.
    AllStats::oresMined = std::numeric_limits<double>::infinity();
    AllStats::experienceGained = std::numeric_limits<float>::quiet_NaN();
    LevelMechanics::level = 44;
    driver.runSeconds(9.2);  // written at 5 s, verified and backed up at 10 s
    EXPECT_FALSE(Log::contains("Error occured", LogLevel::Error));
    EXPECT_TRUE(Log::contains("oresMined", LogLevel::Warning));
    EXPECT_EQ(fileRecord().level, 44);
    EXPECT_EQ(read(savePath()), read(backupPath()));
    LevelMechanics::level = 45;
    // Runs the next full cycle, a write at 15 s and a verification at 20 s, to show that the odd
    // values did not block saving for good.
    driver.runSeconds(10.0);
    EXPECT_EQ(fileRecord().level, 45);
    EXPECT_EQ(GameDataFromJson(*read(backupPath())).level, 45);
    // Infinity comes back as infinity and is not replaced by a default.
    EXPECT_TRUE(std::isinf(fileRecord().oresMined));
}

TEST_F(SaveManagerTest, EmptyFileIsAFailedLoadNotAFirstLaunch) {
    GameData saved;
    saved.level = 5;
    // The file exists with zero bytes, so a first launch has to be recognised by the file being
    // absent and not by its content being empty.
    write(savePath(), "");
    write(backupPath(), GameDataToJson(saved));
    startGame();
    EXPECT_TRUE(Log::contains("Failed to load data file. Attempting to roll back.\n", LogLevel::Warning));
    EXPECT_EQ(LevelMechanics::level, 5);
}

TEST_F(SaveManagerTest, BothUnreadableStartsNewGame) {
    write(savePath(), "garbage");
    // This is valid JSON, but an array and not an object, so parsing alone does not make a backup
    // usable.
    write(backupPath(), "[1,2,3]");
    startGame();
    EXPECT_TRUE(Log::contains("Error occured when trying to load file at path: " + savePath() +
                                  " and backup did not work.\n",
                              LogLevel::Info));
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(read(savePath() + ".unreadable"), "garbage");
}

TEST_F(SaveManagerTest, FailedWriteDoesNotStopAutosaves) {
    startGame();
    // Makes the 5 s write fail. As nothing reached the disk, the 10 s autosave has to write again
    // and not verify, which moves the backup to 15 s.
    Files::failNextWrites(1, 10);
    driver.runSeconds(5.1);
    EXPECT_TRUE(Log::contains("Error occured when trying to save data to file: " + savePath(), LogLevel::Error));
    EXPECT_FALSE(Files::exists(savePath()));
    LevelMechanics::level = 4;
    driver.runSeconds(5.0);  // the next autosave writes again
    ASSERT_TRUE(Files::exists(savePath()));
    EXPECT_EQ(fileRecord().level, 4);
    driver.runSeconds(5.0);
    EXPECT_TRUE(Files::exists(backupPath()));
}

TEST_F(SaveManagerTest, FailedVerificationDoesNotStopAutosaves) {
    startGame();
    driver.runSeconds(5.1);  // written
    // Spoil the file and block the backup copy: verification rolls back, finds no backup and fails.
    write(savePath(), "{ spoiled");
    // Reaches the verification at 10 s. After its failure the cycle starts over with a write at 15
    // s, which stores level 6, and a verification at 20 s, which makes the backup.
    driver.runSeconds(5.0);
    EXPECT_TRUE(Log::contains("Save file could not be verified and backup could not be created.", LogLevel::Error));
    LevelMechanics::level = 6;
    driver.runSeconds(5.0);
    EXPECT_EQ(fileRecord().level, 6);
    driver.runSeconds(5.0);
    EXPECT_EQ(read(savePath()), read(backupPath()));
}

TEST_F(SaveManagerTest, SecondManagerIsLogged) {
    // Added before the start, so two managers are present when the scene starts.
    scene().create("Extra").addComponent<DataPersistenceManager>().fileName = "x.json";
    startGame();
    EXPECT_TRUE(Log::contains("Found more than one Data Persistance Manager in the scene", LogLevel::Error));
}

TEST_F(SaveManagerTest, OwnersOnInactiveObjectsAreNotLoaded) {
    pf::SceneObject& hidden = scene().create("HiddenOwner");
    // TheMine is one of the owner types, so an active object here would raise the count from nine
    // to ten.
    hidden.addComponent<TheMine>();
    hidden.setActive(false);
    startGame();
    EXPECT_EQ(manager().dataPersistenceObjects.size(), 9u);
}

TEST_F(SaveManagerTest, BrokenIndicesAreBroughtToTheNearestValidValue) {
    GameData saved;
    // Values beyond a limit go to that limit: 7 becomes 2, -2 becomes 0, 25 becomes 20, and 0
    // rocks becomes 1.
    saved.pickaxe3_skinsChosen = 7;
    saved.pickaxe4_skinsChosen = -2;
    // Leaves the record with no pickaxe equipped; the load answers by equipping the first one
    // again.
    saved.pickaxe1_equipped = false;
    saved.talentCard2Picked = 25;
    saved.totalMaterialRocksSpawning = 0;
    saved.level = -4;  // below the first level
    write(savePath(), GameDataToJson(saved));
    startGame();
    EXPECT_EQ(TheAnvil::pickaxe3_skinsChosen, 2);
    EXPECT_EQ(TheAnvil::pickaxe4_skinsChosen, 0);
    EXPECT_TRUE(TheAnvil::pickaxe1_equipped);
    EXPECT_EQ(LevelMechanics::talentCard2Picked, 20);
    EXPECT_EQ(SkillTree::totalMaterialRocksSpawning, 1);
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_TRUE(Log::contains("pickaxe3_skinsChosen", LogLevel::Warning));
    EXPECT_TRUE(Log::contains("no equipped pickaxe", LogLevel::Warning));
}

// New game, changes, an autosave, a quit and a restart bring back every field.
TEST(SaveRestart, EveryFieldComesBack) {
    // Builds its engines by hand, without the fixture, because two of them must run one after the
    // other on the same data folder.
    testenv::TempDir dir;
    setenv("DELVMOOR_DATA_DIR", (dir.path() + "/data").c_str(), 1);
    pf::Log::setQuiet(true);
    GameData played = savetest::randomRecord(99);
    // The ledger sets negative bar totals to 0 while the game runs; play with real totals.
    for (double* bars : {&played.totalGoldBars, &played.totalCopperBars, &played.totalIronBars,
                         &played.totalCobaltBars, &played.totalUraniumBars, &played.totalIsmiumBar,
                         &played.totalIridiumBars, &played.totalPainiteBars})
        *bars = std::fabs(*bars);
    {
        pf::Engine engine;
        pf::HeadlessDriver driver{engine};
        scene::buildGameScene(engine);
        driver.start();
        EXPECT_TRUE(Log::contains("No data was found. Initialzing data to defaults"));
        driver.runSeconds(1.0);
        // Play: every owner's state changes (all 519 fields).
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->LoadData(played);
        driver.runSeconds(9.2);  // autosave writes at 5 s, verifies at 10 s
        EXPECT_TRUE(pf::Files::exists(dir.path() + "/data/delvmoor-save.json.bak"));
        engine.quit();
    }
    // Wipe the live state, as a new process would start.
    savetest::Owners wipe;
    // Static state outlives the first engine. Filling it with a different random record keeps a
    // restart that loads nothing from passing on leftovers.
    wipe.load(savetest::randomRecord(1234));
    DataPersistenceManager::instance = nullptr;
    DataPersistenceManager::saveIncrement = 0;
    // The first run logged the new-game message, so the check for its absence below needs an empty
    // log.
    pf::Log::clear();
    {
        pf::Engine engine;
        pf::HeadlessDriver driver{engine};
        scene::buildGameScene(engine);
        driver.start();
        EXPECT_FALSE(Log::contains("No data was found"));
        GameData now;
        // Collects the live state into a default record, so a field that no owner saves shows up
        // as a difference.
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(now);
        GameData expected = played;
        // The load repaired the live values, so the expected record has to go through the same
        // repair before the bitwise comparison.
        RepairLoadedRecord(expected);  // random skins and talent numbers are out of range
        EXPECT_EQ(savetest::differences(now, expected), "");
    }
}

}  // namespace
