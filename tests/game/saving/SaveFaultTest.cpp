// Faults around the save file: the process killed mid-save, a folder that
// cannot be written, a full disk, a file that cannot be opened, values JSON has
// no number for, and damaged files with and without a good backup.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/FileDataHandler.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/saving/SaveTestSupport.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "scene/GameScene.h"
#include "support/KillMidWay.h"
#include "support/TestEnv.h"

namespace {
using pf::Files;
using pf::Log;

// Record number k of the kill test: random values, with k readable in one field.
GameData numbered(int k) {
    GameData d = savetest::randomRecord(static_cast<std::uint64_t>(k) + 1000);
    d.miningSessions = k;
    return d;
}

TEST(SaveFaults, KilledMidSaveAlwaysLeavesAWrittenRecord) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    FileDataHandler handler(dir.path(), "save.json");
    // A first save, as a game that has run for a while has.
    DataPersistenceManager::saveIncrement = 1;
    handler.Save(numbered(0), "");
    std::mt19937 rng(12345);
    const int trials = 200;
    int loadedFromBackup = 0, newestSeen = 0;
    for (int t = 0; t < trials; ++t) {
        const int first = t * 100000 + 1;
        // The child saves in a loop: write, verify and back up, as the autosave does.
        // It says when its first save is done, so a slow machine still kills it
        // in the middle of later saves rather than before any.
        ASSERT_TRUE(testenv::killMidWay(rng, 12000, [&](auto ready) {
            Log::setQuiet(true);
            for (int k = first;; ++k) {
                DataPersistenceManager::saveIncrement = 1;
                handler.Save(numbered(k), "");
                DataPersistenceManager::saveIncrement = 2;
                handler.Save(numbered(k), "");
                ready();
            }
        }));

        Log::clear();
        FileDataHandler reader(dir.path(), "save.json");
        std::optional<GameData> loaded = reader.Load("", true);
        ASSERT_TRUE(loaded) << "trial " << t << ": the kill left no readable save";
        if (Log::contains("Had to roll back")) loadedFromBackup++;
        const int k = loaded->miningSessions;
        EXPECT_EQ(savetest::differences(*loaded, numbered(k)), "") << "trial " << t;
        if (k >= first) newestSeen++;
    }
    // Every trial let the child finish a save before the kill; a torn file never shows.
    EXPECT_EQ(newestSeen, trials);
    EXPECT_EQ(loadedFromBackup, 0) << "an atomic write never leaves a torn save file";
    std::printf("[ kill test ] %d trials, %d loaded a record of the killed process, %d needed the backup\n", trials,
                newestSeen, loadedFromBackup);
}

class UnwritableFolder : public testenv::EngineTest {};

TEST_F(UnwritableFolder, ErrorIsLoggedPlayGoesOnAndTheNextSaveSucceeds) {
    // A file stands where the data folder should be (this works even as root).
    const std::string dataDir = dir.path() + "/data";
    ASSERT_TRUE(Files::writeAtomic(dataDir, "not a folder", false));
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(5.1);
    EXPECT_TRUE(Log::contains("Error occured when trying to save data to file: " + dataDir + "/delvmoor-save.json",
                              pf::LogLevel::Error));
    const long long frames = pf::Time::frameCount();
    driver.runSeconds(1.0);
    EXPECT_GT(pf::Time::frameCount(), frames);
    ASSERT_TRUE(Files::remove(dataDir));
    LevelMechanics::level = 8;
    driver.runSeconds(4.0);  // the autosave at 10 s writes again
    ASSERT_TRUE(Files::exists(dataDir + "/delvmoor-save.json"));
    EXPECT_EQ(GameDataFromJson(*Files::readAll(dataDir + "/delvmoor-save.json")).level, 8);
}

TEST_F(UnwritableFolder, ReadOnlyFolderWhenNotRoot) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string dataDir = dir.path() + "/data";
    ASSERT_TRUE(Files::createDirectory(dataDir));
    chmod(dataDir.c_str(), 0555);
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(5.1);
    EXPECT_TRUE(Log::contains("Error occured when trying to save data to file: ", pf::LogLevel::Error));
    chmod(dataDir.c_str(), 0755);
    driver.runSeconds(5.0);
    EXPECT_TRUE(Files::exists(dataDir + "/delvmoor-save.json"));
}

// ---- damaged save files ----

struct Damage {
    std::string name;
    std::string text;
};

std::vector<Damage> damagedFiles(const std::string& good) {
    std::vector<Damage> out;
    for (int i = 0; i < 20; ++i) out.push_back({"truncated " + std::to_string(i) + "/20", good.substr(0, good.size() * i / 20)});
    std::mt19937 rng(7);
    std::string bytes(3000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    out.push_back({"random bytes", bytes});
    out.push_back({"lone brace", "{"});
    out.push_back({"wrong types", R"({"level": "ten", "pressedOkTalent": 1})"});
    out.push_back({"huge int", R"({"level": 123456789012345678901234567890})"});
    out.push_back({"huge double", R"({"totalGoldBars": 1e999})"});
    out.push_back({"huge float", R"({"xpFromRock": 1e300})"});
    out.push_back({"NaN text", R"({"xpFromRock": NaN})"});
    out.push_back({"deep nesting, unclosed", "{\"x\": " + std::string(100000, '[') + "}"});
    out.push_back({"deep nesting, no object", std::string(200000, '[')});
    out.push_back({"empty", ""});
    out.push_back({"null", "null"});
    out.push_back({"array", "[]"});
    // An object with none of the record's keys is no save, not a new game.
    out.push_back({"empty object", "{}"});
    out.push_back({"no key of the record", R"({"someoneElsesKey": 12})"});
    return out;
}

class DamagedSave : public ::testing::Test {
protected:
    DamagedSave() { Log::setQuiet(true); }
    testenv::TempDir dir;
    std::string path() const { return dir.file("save.json"); }
};

TEST_F(DamagedSave, BackupUsedWhenGoodDamagedFileKeptAsideWhenNot) {
    GameData good;
    good.level = 42;
    good.totalPainiteBars = 1e15 + 0.25;
    const std::string goodText = GameDataToJson(good);
    int cases = 0;
    for (const Damage& damage : damagedFiles(goodText)) {
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(damage.name + (withBackup ? " with backup" : " without backup"));
            // The file kept aside by the previous case stays until this one replaces it.
            Files::remove(path());
            Files::remove(path() + ".bak");
            ASSERT_TRUE(Files::writeAtomic(path(), damage.text, false));
            if (withBackup) {
                ASSERT_TRUE(Files::writeAtomic(path() + ".bak", goodText, false));
            }
            Log::clear();
            FileDataHandler handler(dir.path(), "save.json");
            std::optional<GameData> loaded = handler.Load("", true);
            if (withBackup) {
                ASSERT_TRUE(loaded);
                EXPECT_EQ(savetest::differences(*loaded, good), "");
                EXPECT_TRUE(Files::readAll(path()) == goodText);
            } else {
                EXPECT_FALSE(loaded);
            }
            // Whatever the backup, the damaged file is kept, never deleted.
            EXPECT_TRUE(Files::readAll(path() + ".unreadable") == damage.text);
            EXPECT_TRUE(Log::contains("Kept the unreadable save file at: " + path() + ".unreadable"));
            cases++;
        }
    }
    EXPECT_EQ(cases, 2 * 34);
}

// The whole game with a damaged file and a damaged backup: new game, no crash.
class DamagedSaveInGame : public testenv::EngineTest {};

TEST_F(DamagedSaveInGame, BadFileAndBadBackupStartANewGameThatIsSaved) {
    const std::string p = dir.path() + "/data/delvmoor-save.json";
    ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
    ASSERT_TRUE(Files::writeAtomic(p, "{\"level\": [", false));
    ASSERT_TRUE(Files::writeAtomic(p + ".bak", "\x01\x02", false));
    scene::buildGameScene(engine);
    driver.start();
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(Files::readAll(p + ".unreadable"), "{\"level\": [");
    driver.runSeconds(10.1);
    EXPECT_EQ(savetest::differences(GameDataFromJson(*Files::readAll(p)), savetest::newGameAsSaved()), "");
    EXPECT_EQ(Files::readAll(p), Files::readAll(p + ".bak"));
}

// ---- values JSON has no number for ----

TEST(NonFiniteValues, SaveVerifyAndReloadBitForBit) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"+inf", std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {"-inf", -std::numeric_limits<double>::infinity(), "\"-Infinity\""},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData d;
        d.oresMined = c.value;                               // a double field
        d.experienceGained = static_cast<float>(c.value);  // a float field
        d.level = 44;
        Log::clear();
        FileDataHandler handler(dir.path(), "save.json");
        DataPersistenceManager::saveIncrement = 1;
        handler.Save(d, "");
        const std::string text = *Files::readAll(handler.FullPath(""));
        EXPECT_NE(text.find(std::string("\"oresMined\": ") + c.text), std::string::npos);
        EXPECT_NE(text.find(std::string("\"experienceGained\": ") + c.text), std::string::npos);
        EXPECT_TRUE(Log::contains("oresMined", pf::LogLevel::Warning));
        EXPECT_TRUE(Log::contains("experienceGained", pf::LogLevel::Warning));
        DataPersistenceManager::saveIncrement = 2;
        handler.Save(d, "");
        EXPECT_EQ(DataPersistenceManager::saveIncrement, 0) << "verified";
        EXPECT_FALSE(Log::contains("Error occured"));
        EXPECT_EQ(Files::readAll(handler.FullPath("") + ".bak"), text);
        std::optional<GameData> loaded = handler.Load("", true);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(savetest::differences(*loaded, d), "");
    }
}

// ---- a full disk while a damaged save is rolled back ----

class FullDiskAtStart : public testenv::EngineTest {
protected:
    ~FullDiskAtStart() override { Files::failNextWrites(0); }
};

TEST_F(FullDiskAtStart, GameGoesOnFromTheBackupAndTheBackupIsNeverANewGame) {
    const std::string p = dir.path() + "/data/delvmoor-save.json";
    GameData good;
    good.level = 37;
    good.totalIronBars = 812.25;
    const std::string goodText = GameDataToJson(good);
    ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
    ASSERT_TRUE(Files::writeAtomic(p, "{\"level\": 3", false));
    ASSERT_TRUE(Files::writeAtomic(p + ".bak", goodText, false));
    Files::failNextWrites(1000000);  // no write succeeds, the copy of the backup included
    scene::buildGameScene(engine);
    driver.start();
    EXPECT_TRUE(Log::contains("Error occured when tryinh to roll back to backup file at: " + p + ".bak",
                              pf::LogLevel::Error));
    EXPECT_EQ(LevelMechanics::level, 37) << "the backup's record, read where it stands";
    EXPECT_EQ(GoldAndOreMechanics::totalIronBars, 812.25);
    EXPECT_EQ(Files::readAll(p + ".unreadable"), "{\"level\": 3");
    LevelMechanics::level = 38;  // play on
    driver.runSeconds(21.0);     // the autosaves fail on the full disk
    EXPECT_EQ(Files::readAll(p + ".bak"), goodText);
    Files::failNextWrites(0);  // space again
    driver.runSeconds(10.0);
    ASSERT_TRUE(Files::exists(p));
    EXPECT_EQ(GameDataFromJson(*Files::readAll(p)).level, 38);
    const GameData backup = GameDataFromJson(*Files::readAll(p + ".bak"));
    EXPECT_EQ(backup.level, 38) << "replaced only by the verified progress";
    EXPECT_EQ(backup.totalIronBars, 812.25);
}

// ---- a save file that exists but cannot be opened ----

class UnopenableSave : public testenv::EngineTest {
protected:
    ~UnopenableSave() override { Files::denyReading(""); }
    std::string savePath() const { return dir.path() + "/data/delvmoor-save.json"; }
    // A real permission where the tests are not root; root reads anything, so
    // there the file layer refuses it.
    void denyReading(const std::string& path) {
        if (geteuid() != 0) {
            chmod(path.c_str(), 0);
        } else {
            Files::denyReading(path);
        }
    }
    std::optional<std::string> readKept(const std::string& path) {
        chmod(path.c_str(), 0644);
        return Files::readAll(path);
    }
    // An intact newer save that cannot be opened, beside an older backup or none.
    void startOnUnopenableSave(bool withBackup) {
        GameData newer, older;
        newer.level = 50;
        older.level = 40;
        newerText = GameDataToJson(newer);
        ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
        ASSERT_TRUE(Files::writeAtomic(savePath(), newerText, false));
        if (withBackup) {
            ASSERT_TRUE(Files::writeAtomic(savePath() + ".bak", GameDataToJson(older), false));
        }
        denyReading(savePath());
        scene::buildGameScene(engine);
        driver.start();
        EXPECT_TRUE(Log::contains("could not be read", pf::LogLevel::Error));
        EXPECT_TRUE(Log::contains("Permission denied", pf::LogLevel::Error)) << "the reason is logged";
    }
    void expectKeptAfterPlaying(int levelPlayed) {
        driver.runSeconds(10.1);  // written, verified and backed up
        EXPECT_EQ(GameDataFromJson(*Files::readAll(savePath())).level, levelPlayed);
        EXPECT_EQ(GameDataFromJson(*Files::readAll(savePath() + ".bak")).level, levelPlayed);
        Files::denyReading("");
        EXPECT_EQ(readKept(savePath() + ".unreadable"), newerText) << "the intact newer save is kept";
    }
    std::string newerText;
};

TEST_F(UnopenableSave, ABackupThatCannotBeOpenedIsKeptAsideToo) {
    // Else the new game that follows would be copied over it at the first verification.
    const std::string p = dir.file("save.json");
    GameData older;
    older.level = 40;
    const std::string olderText = GameDataToJson(older);
    ASSERT_TRUE(Files::writeAtomic(p, "{\"level\": ", false));
    ASSERT_TRUE(Files::writeAtomic(p + ".bak", olderText, false));
    denyReading(p + ".bak");
    FileDataHandler handler(dir.path(), "save.json");
    EXPECT_FALSE(handler.Load("", true));
    Files::denyReading("");
    EXPECT_FALSE(Files::exists(p + ".bak"));
    EXPECT_EQ(readKept(p + ".bak.unreadable"), olderText);
    EXPECT_EQ(Files::readAll(p + ".unreadable"), "{\"level\": ");
}

TEST_F(UnopenableSave, WithABackupIsKeptAsideAndPlayGoesOnFromTheBackup) {
    startOnUnopenableSave(true);
    EXPECT_EQ(LevelMechanics::level, 40);
    expectKeptAfterPlaying(40);
}

TEST_F(UnopenableSave, WithoutABackupIsKeptAsideAndANewGameStarts) {
    startOnUnopenableSave(false);
    EXPECT_EQ(LevelMechanics::level, 1);
    expectKeptAfterPlaying(1);
}

}  // namespace
