// States of the save folder that kills, full disks and odd files leave: a
// rollback killed at any point, whatever is not a regular file at the save
// path, the kept unreadable copies, and a record with most keys missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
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
using pf::LogLevel;
namespace fs = std::filesystem;

// What can stand at the save path instead of a good save file.
struct Spoiler {
    // Looked up by exact text in NotAFileRead and turned into a test name suffix below, so names
    // must stay distinct even once punctuation becomes underscores.
    const char* name;
    // Needs a free path: mkfifo and symlink fail with EEXIST when an entry already stands there,
    // so callers clear or remove first.
    std::function<void(const std::string& path)> make;
};

// A void function because ASSERT_TRUE returns without a value. A failure leaves only this helper;
// the calling test is marked failed but runs on.
void writeText(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Files::writeAtomic(path, text, false)) << path;
}

// Built on first use, so the parameterised suite below can ask for it while tests are being
// registered. NotAFileCase refers to entries by index.
const std::vector<Spoiler>& spoilers() {
    static const std::vector<Spoiler> all = {
        {"a cut file", [](const std::string& p) { writeText(p, "{\"level\": 3"); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
        {"a dangling link", [](const std::string& p) { ASSERT_EQ(symlink("/nowhere/at/all", p.c_str()), 0); }},
        {"a file past the size limit",
         [](const std::string& p) {
             // Whitespace before a JSON value is legal and the record after it is whole, so it is
             // the size, one byte of padding past the limit, that makes this file unreadable.
             writeText(p, std::string(FileDataHandler::kSaveFileLimit + 1, ' ') + GameDataToJson(GameData{}));
         }},
    };
    return all;
}

// The error_code overloads do not throw: a folder that is not there gives an empty loop.
// remove_all deletes a symbolic link itself, not what it points to, so the links to /dev/zero and
// to nothing are removed like plain entries.
void clearFolder(const std::string& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
}

// The fixed seed gives the same record at each call, so tests can compare a loaded save with a
// fresh progress() instead of passing one around. Level 61 cannot be mistaken for a new game's
// level 1.
GameData progress() {
    GameData d = savetest::randomRecord(77);
    d.level = 61;
    return d;
}

// ---- a rollback killed at any point ----

TEST(RollbackKilled, TheBackupsProgressIsFoundAfterAKillAtAnyPoint) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    const std::string save = dir.file("save.json");
    const GameData good = progress();
    const std::string goodText = GameDataToJson(good);
    std::mt19937 rng(4242);
    int trials = 0, cutShort = 0;
    for (const Spoiler& spoiler : spoilers()) {
        SCOPED_TRACE(spoiler.name);
        // t restarts for each spoiler while trials runs on: 6 spoilers of 40 kills make 240.
        for (int t = 0; t < 40; ++t, ++trials) {
            // Kept copies of the trial before would otherwise count towards this trial's check on
            // .unreadable.3.
            clearFolder(dir.path());
            writeText(save + ".bak", goodText);
            // The child spoils the save and rolls back, again and again, so the
            // kill lands anywhere in a rollback (or in the spoiling, which a real
            // fault does too).
            ASSERT_TRUE(testenv::killMidWay(rng, 3000, [&](auto ready) {
                Log::setQuiet(true);
                FileDataHandler handler(dir.path(), "save.json");
                for (;;) {
                    // After a finished rollback the backup's copy stands here, and mkfifo, symlink
                    // or create_directory could not take its place. A kill between this line and
                    // the next leaves no entry at all, which the parent must also recover from.
                    Files::removeEntry(save);
                    spoiler.make(save);
                    handler.Load("", true);
                    // Called after a complete rollback, so the kill falls in a later round, when
                    // kept copies already exist.
                    ready();
                }
            }));

            // Looked at before the Load below, which puts a file back. The count depends on
            // timing, so it is printed and not asserted.
            if (Files::entryKind(save) == pf::EntryKind::Missing) ++cutShort;
            Log::clear();
            // A new handler in the parent stands for the next start of the game after the kill.
            FileDataHandler next(dir.path(), "save.json");
            std::optional<GameData> loaded = next.Load("", true);
            ASSERT_TRUE(loaded) << "trial " << t << ": the kill lost the backup's progress";
            EXPECT_EQ(savetest::differences(*loaded, good), "") << "trial " << t;
            EXPECT_EQ(Files::readAll(save + ".bak"), goodText) << "trial " << t;
            // However many rollbacks the child got through, copies end at .unreadable,
            // .unreadable.1 and .unreadable.2.
            EXPECT_FALSE(Files::exists(save + ".unreadable.3")) << "trial " << t;
        }
    }
    std::printf("[ rollback kill test ] %d kills, %d left no save file beside the backup, none lost progress\n",
                trials, cutShort);
}

// A disk full at start and for the whole session: every save fails, and the
// next start (space or not) still finds the backup's progress, kept aside once.
TEST(FullDiskSession, TheNextStartStillFindsTheBackupsProgress) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    const std::string save = dir.file("save.json");
    const GameData good = progress();
    writeText(save, "{\"level\": 3");
    writeText(save + ".bak", GameDataToJson(good));
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        // Set before the load, so the rollback's own copy of the backup fails too and the record
        // has to come from the backup where it stands.
        Files::failNextWrites(1000000);
        FileDataHandler handler(dir.path(), "save.json");
        std::optional<GameData> loaded = handler.Load("", true);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(savetest::differences(*loaded, good), "");
        // Phase 1 writes the save, phase 2 verifies it and backs it up. The phase is set by hand
        // before each Save, so a failure in one does not change which phase comes next.
        for (int phase : {1, 2, 1, 2}) {  // the session's autosaves, all failing
            DataPersistenceManager::saveIncrement = phase;
            handler.Save(*loaded, "");
        }
        // The switch is global to the file layer. Left on, it would also make the last load below
        // fail to put the backup back in place.
        Files::failNextWrites(0);
    }
    // Three starts met the same trouble, yet there is one copy; a second would have pushed the
    // first to .unreadable.1.
    EXPECT_EQ(Files::readAll(save + ".unreadable"), "{\"level\": 3");
    EXPECT_EQ(Files::entryKind(save + ".unreadable.1"), pf::EntryKind::Missing) << "the same file is kept once";
    FileDataHandler handler(dir.path(), "save.json");
    // The fourth start is the first with space, so this load can write the backup's record to the
    // save path.
    std::optional<GameData> loaded = handler.Load("", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(savetest::differences(*loaded, good), "");
    EXPECT_EQ(savetest::differences(GameDataFromJson(*Files::readAll(save)), good), "") << "rolled back in place";
}

// When the damaged file cannot be kept aside, the game plays on the backup where
// it stands; a verification then finds the damaged file, not a verified save,
// and must not copy it over the backup.
TEST(BackupInPlace, AVerificationNeverCopiesAnUnverifiedSaveOverTheBackup) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    const std::string save = dir.file("save.json");
    const std::string goodText = GameDataToJson(progress());
    writeText(save, "{ damaged");
    writeText(save + ".bak", goodText);
    // Every kept name is taken by a folder that cannot be removed: nothing can be kept aside.
    for (int age = 0; age < FileDataHandler::kKeptCopies; ++age) {
        // Follows the handler's naming: age 0 is .unreadable, age 1 is .unreadable.1, and so on up
        // to kKeptCopies - 1.
        const std::string kept = save + ".unreadable" + (age ? "." + std::to_string(age) : "");
        fs::create_directory(kept);
        // A folder with something in it cannot be removed by a plain remove, which keeps the name
        // taken.
        writeText(kept + "/inside", "x");
    }
    FileDataHandler handler(dir.path(), "save.json");
    ASSERT_TRUE(handler.Load("", true));
    EXPECT_EQ(Files::readAll(save), "{ damaged") << "not destroyed";
    Log::clear();
    // Goes straight to the verifying phase with no write before it, so what the verification reads
    // is still the damaged text.
    DataPersistenceManager::saveIncrement = 2;
    handler.Save(progress(), "");
    EXPECT_TRUE(Log::contains("Save file could not be verified and backup could not be created.", LogLevel::Error));
    EXPECT_EQ(Files::readAll(save + ".bak"), goodText);
    // A written save verifies and then replaces the backup.
    DataPersistenceManager::saveIncrement = 1;
    // The writing phase replaces the damaged text, which gives the next phase a file that matches
    // the record.
    handler.Save(progress(), "");
    DataPersistenceManager::saveIncrement = 2;
    handler.Save(progress(), "");
    // Back at 0 means the verification passed. The backup's text is the same as before because the
    // saved record is progress() again.
    EXPECT_EQ(DataPersistenceManager::saveIncrement, 0);
    EXPECT_EQ(Files::readAll(save + ".bak"), goodText);
}

// The traces of a rollback cut short by an older version: the damaged file
// renamed aside, the backup not yet copied back.
class CutShortRollback : public testenv::EngineTest {
protected:
    std::string save() const { return dir.path() + "/data/delvmoor-save.json"; }
};

// There is no file at the save path at all, only the backup and a kept half. That must count as a
// rollback to do, not as a first start, or a new game would be saved over level 27.
TEST_F(CutShortRollback, ABackupBesideAKeptFileIsRolledBackAgainAndKept) {
    GameData saved;
    saved.level = 27;
    saved.totalCobaltBars = 4321.5;
    const std::string text = GameDataToJson(saved);
    ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
    writeText(save() + ".bak", text);
    writeText(save() + ".unreadable", text.substr(0, text.size() / 2));
    scene::buildGameScene(engine);
    driver.start();
    EXPECT_TRUE(Log::contains("Had to roll back to backup file at: " + save() + ".bak", LogLevel::Warning));
    EXPECT_EQ(LevelMechanics::level, 27);
    // Covers the write at 5 s and the verification at 10 s, so by now the backup has been replaced
    // and must hold the same progress.
    driver.runSeconds(12.0);
    EXPECT_EQ(GameDataFromJson(*Files::readAll(save())).level, 27);
    EXPECT_EQ(GameDataFromJson(*Files::readAll(save() + ".bak")).level, 27);
    EXPECT_EQ(GameDataFromJson(*Files::readAll(save() + ".bak")).totalCobaltBars, 4321.5);
}

// ---- whatever is not a regular file at the save path ----

struct NotAFileCase {
    // Index into spoilers().
    std::size_t spoiler;
    bool withBackup;
};

class NotAFile : public testenv::EngineTest, public ::testing::WithParamInterface<NotAFileCase> {
protected:
    std::string save() const { return dir.path() + "/data/delvmoor-save.json"; }
};

// Follows one session through three moments: right after the start, at 4 s before any autosave,
// and at 10.1 s after the first verified one. Should opening a FIFO or reading /dev/zero block,
// the test would hang at driver.start().
TEST_P(NotAFile, IsUnreadableNeverBlocksAndTheBackupKeepsItsProgressUntilAVerifiedSave) {
    const auto [spoilerIndex, withBackup] = GetParam();
    GameData saved;
    saved.level = 19;
    const std::string text = GameDataToJson(saved);
    ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
    if (withBackup) writeText(save() + ".bak", text);
    spoilers()[spoilerIndex].make(save());
    scene::buildGameScene(engine);
    driver.start();
    EXPECT_TRUE(Log::contains("Failed to load data file. Attempting to roll back.\n", LogLevel::Warning));
    EXPECT_TRUE(Log::contains("Kept the unreadable save file at: " + save() + ".unreadable"));
    // 19 comes from the backup, 1 from a new game.
    EXPECT_EQ(LevelMechanics::level, withBackup ? 19 : 1);
    if (withBackup) {
        EXPECT_EQ(Files::readAll(save()), text) << "the backup's copy is in place at once";
    }
    // Makes the played progress differ from the backup, 20 against 19 (or 2 against 1), so the
    // checks below can tell which of the two is on disk.
    LevelMechanics::level += 1;
    driver.runSeconds(4.0);
    // readAll gives nullopt for a file that is not there, so without a backup this checks that
    // none has been made yet.
    EXPECT_EQ(Files::readAll(save() + ".bak"), withBackup ? std::optional(text) : std::nullopt)
        << "the backup stays until a verified save";
    driver.runSeconds(6.1);  // written at 5 s, verified and backed up at 10 s
    EXPECT_FALSE(Log::contains("Error occured when trying to save data to file", LogLevel::Error));
    ASSERT_TRUE(Files::exists(save()));
    EXPECT_EQ(GameDataFromJson(*Files::readAll(save())).level, LevelMechanics::level);
    EXPECT_EQ(Files::readAll(save()), Files::readAll(save() + ".bak"));
    // Asks for the entry's kind because the kept thing may be a folder, a FIFO or a dangling link,
    // with no text to compare.
    EXPECT_NE(Files::entryKind(save() + ".unreadable"), pf::EntryKind::Missing);
}

// Each spoiler with and without a backup: 6 times 2 makes 12 cases.
std::vector<NotAFileCase> notAFileCases() {
    std::vector<NotAFileCase> out;
    for (std::size_t i = 0; i < spoilers().size(); ++i)
        for (bool withBackup : {true, false}) out.push_back({i, withBackup});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AtTheSavePath, NotAFile, ::testing::ValuesIn(notAFileCases()),
                         [](const ::testing::TestParamInfo<NotAFileCase>& info) {
                             std::string name = spoilers()[info.param.spoiler].name;
                             // Test names may hold only letters, digits and underscores: "a link
                             // to /dev/zero" becomes "a_link_to__dev_zero". The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (info.param.withBackup ? "_withBackup" : "_withoutBackup");
                         });

// The cut file is left out: it is a regular file that reads without trouble and fails only when
// parsed.
TEST(NotAFileRead, TheReasonIsNamedAndNothingIsRead) {
    testenv::TempDir dir;
    struct Case {
        const char* spoiler;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", "a folder"},
        {"a FIFO", "a FIFO"},
        {"a link to /dev/zero", "a symbolic link to a device"},
        {"a dangling link", "a symbolic link to nothing"},
        {"a file past the size limit", "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoiler);
        clearFolder(dir.path());
        for (const Spoiler& s : spoilers())
            if (std::string(s.name) == c.spoiler) s.make(dir.file("f"));
        // Reads through the file layer with the same limit the save handler uses, without a
        // handler, so the refusal is seen before any rollback.
        pf::ReadResult r = Files::read(dir.file("f"), FileDataHandler::kSaveFileLimit);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
    // A link to a regular file is read as that file.
    writeText(dir.file("target"), "text");
    // Links as such are not refused; what counts is the thing they lead to.
    ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("link").c_str()), 0);
    EXPECT_EQ(Files::readAll(dir.file("link")), "text");
}

// ---- the kept copies ----

TEST(KeptCopies, TheLastThreeAreKeptNewestFirstOldestRemovedFirst) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    const std::string save = dir.file("save.json");
    writeText(save + ".bak", GameDataToJson(progress()));
    // Each load keeps the damaged text aside and restores the save from the backup, then the next
    // round damages it again. After round 5 the names hold 5, 4 and 3, and the texts of rounds 1
    // and 2 are gone.
    for (int k = 1; k <= 5; ++k) {
        writeText(save, "damaged " + std::to_string(k));
        FileDataHandler handler(dir.path(), "save.json");
        ASSERT_TRUE(handler.Load("", true)) << k;
    }
    EXPECT_EQ(Files::readAll(save + ".unreadable"), "damaged 5");
    EXPECT_EQ(Files::readAll(save + ".unreadable.1"), "damaged 4");
    EXPECT_EQ(Files::readAll(save + ".unreadable.2"), "damaged 3");
    EXPECT_EQ(Files::entryKind(save + ".unreadable.3"), pf::EntryKind::Missing);
    EXPECT_EQ(savetest::differences(GameDataFromJson(*Files::readAll(save)), progress()), "");
}

// A file that could not be opened may be whole, here a level 50 save newer than the backup. The
// later damage must move it on to .unreadable.1, not overwrite it.
TEST(KeptCopies, AnIntactFileThatCouldNotBeOpenedSurvivesTheNextDamage) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    const std::string save = dir.file("save.json");
    GameData newer;
    newer.level = 50;
    const std::string newerText = GameDataToJson(newer);
    writeText(save + ".bak", GameDataToJson(progress()));
    writeText(save, newerText);
    Files::denyReading(save);
    ASSERT_TRUE(FileDataHandler(dir.path(), "save.json").Load("", true));
    // Lifted before the second load, so that one fails on the text's content and not on access.
    Files::denyReading("");
    writeText(save, "{ damaged later");
    ASSERT_TRUE(FileDataHandler(dir.path(), "save.json").Load("", true));
    EXPECT_EQ(Files::readAll(save + ".unreadable"), "{ damaged later");
    EXPECT_EQ(Files::readAll(save + ".unreadable.1"), newerText);
}

// ---- a record with most keys missing ----

class PartialRecord : public testenv::EngineTest {
protected:
    std::string save() const { return dir.path() + "/data/delvmoor-save.json"; }
};

// The nearly empty save is valid and wins over the backup, so the autosave at 10 s will replace
// the full record there. The copy made at load is what preserves it; level 7 against 61 tells the
// two apart.
TEST_F(PartialRecord, LoadsLogsTheMissingCountAndKeepsTheFullBackupOnce) {
    const std::string fullText = GameDataToJson(progress());
    ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
    writeText(save(), R"({"level": 7})");
    writeText(save() + ".bak", fullText);
    scene::buildGameScene(engine);
    driver.start();
    EXPECT_EQ(LevelMechanics::level, 7) << "missing keys take their new-game values, the rest is loaded";
    EXPECT_TRUE(Log::contains("lacks 518 of the record's 519 keys", LogLevel::Warning));
    const std::string kept = save() + ".bak.before-partial-load";
    EXPECT_EQ(Files::readAll(kept), fullText);
    driver.runSeconds(10.1);  // the verified save replaces the backup
    EXPECT_EQ(GameDataFromJson(*Files::readAll(save() + ".bak")).level, 7);
    EXPECT_EQ(Files::readAll(kept), fullText) << "the full record is still kept";
    Log::clear();
    // Takes the session to 20.1 s, through another write and verification, which must neither warn
    // again nor replace the kept copy.
    driver.runSeconds(10.0);  // the game's own full saves are no partial load
    EXPECT_FALSE(Log::contains("lacks"));
    EXPECT_EQ(Files::readAll(kept), fullText);
}

TEST(FullRecord, AWholeRecordIsNoPartialLoad) {
    testenv::TempDir dir;
    Log::setQuiet(true);
    Log::clear();
    writeText(dir.file("save.json"), GameDataToJson(progress()));
    // A backup is present, so the missing copy at the end shows that none was called for, not that
    // there was nothing to copy.
    writeText(dir.file("save.json.bak"), GameDataToJson(GameData{}));
    ASSERT_TRUE(FileDataHandler(dir.path(), "save.json").Load("", true));
    EXPECT_FALSE(Log::contains("lacks"));
    EXPECT_FALSE(Files::exists(dir.file("save.json.bak.before-partial-load")));
}

}  // namespace
