/*
 * Exercises the engine's process-wide services: random draws, the log, file writes, stored
 * settings and application lookups. They are reached through static calls, so state left by one
 * test can be seen by the next, which is why the random tests seed first and the log tests clear
 * first. The settings tests join several services: they put text into the settings file through a
 * stream or Files, make Settings read it with reload, and then look for the resulting warnings in
 * Log.
 */
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "platform/Application.h"
#include "platform/Files.h"
#include "support/TestEnv.h"

namespace {

using testenv::EngineTest;

TEST(RandomTest, RangesAtTheirEdges) {
    pf::Random::seed(7);
    std::set<int> ints, reversed, single;
    // Both start beyond the opposite end of the range, so the first draw replaces both.
    float fmin = 10, fmax = -10;
    for (int i = 0; i < 20000; ++i) {
        ints.insert(pf::Random::range(0, 4));
        // The first bound is included and the second is not, in either direction. From 77 towards
        // -77 the draws run from 77 down to -76, which makes 77 + 76 + 1 = 154 different values.
        reversed.insert(pf::Random::range(77, -77));
        // Equal bounds leave nothing between an included and an excluded end; the result is then
        // the bound itself.
        single.insert(pf::Random::range(5, 5));
        float f = pf::Random::range(-1.5f, 1.5f);
        fmin = std::min(fmin, f);
        fmax = std::max(fmax, f);
        float r = pf::Random::range(2.0f, 1.0f);  // reversed float bounds stay inside
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 2.0f);
        pf::Vec2 p = pf::Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(*reversed.begin(), -76);
    EXPECT_EQ(*reversed.rbegin(), 77);
    EXPECT_EQ(reversed.size(), 154u);
    EXPECT_EQ(single, (std::set<int>{5}));
    EXPECT_GE(fmin, -1.5f);
    EXPECT_LE(fmax, 1.5f);
    // Coming within 0.01 of each end shows that the whole range is used. With 20000 even draws
    // over a width of 3, about 67 fall into each of these strips, so a miss is not bad luck.
    EXPECT_LT(fmin, -1.49f);
    EXPECT_GT(fmax, 1.49f);
}

TEST(RandomTest, SameSeedSameSequenceAndScriptedDraws) {
    pf::Random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(pf::Random::range(0, 1000));
    // Seeding again rewinds the generator, so the second run has to repeat the first draw for
    // draw.
    pf::Random::seed(42);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(pf::Random::range(0, 1000), a[static_cast<std::size_t>(i)]);

    // Scripted values take the place of generated ones and come out in the order given. The three
    // draws below use up all three, which the final count of zero confirms.
    pf::Random::scriptInts({3, 99});
    pf::Random::scriptFloats({0.25f});
    EXPECT_EQ(pf::Random::range(0, 100), 3);
    EXPECT_EQ(pf::Random::range(0, 100), 99);
    EXPECT_FLOAT_EQ(pf::Random::range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

TEST(LogTest, KeepsLevelsForTests) {
    pf::Log::setQuiet(true);
    pf::Log::clear();
    // The checks below search for pieces of these exact texts, spelling included, so a changed
    // message needs a changed check.
    pf::Log::info("No data was found. Initialzing data to defaults");
    pf::Log::error("Found more than one Data Persistance Manager in the scene");
    EXPECT_TRUE(pf::Log::contains("Initialzing", pf::LogLevel::Info));
    EXPECT_FALSE(pf::Log::contains("Initialzing", pf::LogLevel::Error));
    EXPECT_EQ(pf::Log::count("Data Persistance"), 1);
    EXPECT_EQ(pf::Log::entries().size(), 2u);
}

TEST(LogTest, WarningOnceIsLoggedOncePerTextUntilTheLogIsCleared) {
    pf::Log::setQuiet(true);
    pf::Log::clear();
    // The two texts alternate, so remembering just the last warning would not be enough: each text
    // has to be remembered by itself.
    for (int i = 0; i < 3; ++i) {
        pf::Log::warningOnce("Missing object: A");
        pf::Log::warningOnce("Missing object: B");
    }
    EXPECT_EQ(pf::Log::count("Missing object: A"), 1);
    EXPECT_EQ(pf::Log::count("Missing object: B"), 1);
    EXPECT_TRUE(pf::Log::contains("Missing object: A", pf::LogLevel::Warning));
    // Clearing also forgets which texts have been warned about. Otherwise a warning raised in one
    // test would be missing from the log of the next.
    pf::Log::clear();
    pf::Log::warningOnce("Missing object: A");
    EXPECT_EQ(pf::Log::count("Missing object: A"), 1) << "a cleared log starts a fresh test";
}

TEST(FilesTest, AtomicWriteLeavesTheOldFileWholeWhenTheWriteFails) {
    testenv::TempDir d;
    std::string p = d.file("save.json");
    ASSERT_TRUE(pf::Files::writeAtomic(p, "old contents"));
    // Arms a failure for the next write alone: the write that follows fails and the one after it
    // succeeds.
    pf::Files::failNextWrites(1, 3);
    EXPECT_FALSE(pf::Files::writeAtomic(p, "new contents that fail"));
    EXPECT_EQ(*pf::Files::readAll(p), "old contents");
    ASSERT_TRUE(pf::Files::writeAtomic(p, "new"));
    EXPECT_EQ(*pf::Files::readAll(p), "new");
    // Into a read-only folder: fails, reports why, old file kept.
    if (geteuid() != 0) {
        // Permission bits do not hold root back, so this part runs for other users only. Mode 0500
        // lets the folder be read and entered but not changed; the existing file could still be
        // written in place, so a failure here shows that the atomic write needs to create or
        // rename an entry in the folder.
        chmod(d.path().c_str(), 0500);
        auto r = pf::Files::writeAtomic(p, "x");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
        // Write permission has to return before the next lines, which create more files in this
        // folder.
        chmod(d.path().c_str(), 0700);
    }
    // A file where the folder should be.
    ASSERT_TRUE(pf::Files::writeAtomic(d.file("blocker"), "x"));
    // An ordinary file has this name, so it can be neither made into a folder nor used as the
    // parent of another file.
    EXPECT_FALSE(pf::Files::createDirectory(d.file("blocker")));
    EXPECT_FALSE(pf::Files::writeAtomic(d.file("blocker/save.json"), "x"));
    // A missing file gives an empty optional, not an empty string, so callers can tell it from a
    // file without contents.
    EXPECT_FALSE(pf::Files::readAll(d.file("missing")).has_value());
    EXPECT_TRUE(pf::Files::copy(p, p + ".bak"));
    EXPECT_EQ(*pf::Files::readAll(p + ".bak"), "new");
    EXPECT_EQ(pf::Files::directoryName("/a/b/c.json"), "/a/b");
    // A slash already at the end of the left part is not doubled.
    EXPECT_EQ(pf::Files::combine("/a/", "b"), "/a/b");
}

class SettingsTest : public EngineTest {};

TEST_F(SettingsTest, SurviveARestartAndADamagedFile) {
    EXPECT_FALSE(pf::Settings::hasKey("saveAudio"));
    EXPECT_FLOAT_EQ(pf::Settings::getFloat("saveAudio", 0.5f), 0.5f);
    pf::Settings::setFloat("saveAudio", 0.125f);
    pf::Settings::setInt("language", 3);
    // No save call stands between the setters and this line, so their values have to be in the
    // file by the time reload reads it.
    pf::Settings::reload();  // a restart
    EXPECT_TRUE(pf::Settings::hasKey("saveAudio"));
    EXPECT_FLOAT_EQ(pf::Settings::getFloat("saveAudio"), 0.125f);
    EXPECT_EQ(pf::Settings::getInt("language"), 3);
    EXPECT_EQ(pf::Settings::getInt("saveAudio", -1), -1);  // wrong kind: the fallback

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before reload opens it.
    std::ofstream(pf::Settings::path(), std::ios::trunc) << "garbage\x01\nlanguage\tq\t3\n";
    pf::Settings::reload();
    // This key held 3 a moment ago. Its absence shows that reload starts from nothing instead of
    // adding to the values in memory.
    EXPECT_FALSE(pf::Settings::hasKey("language"));
    EXPECT_TRUE(pf::Log::contains("Stored settings could not be read", pf::LogLevel::Warning));
    pf::Settings::setInt("saveIndex", 2);  // writable again afterwards
    pf::Settings::reload();
    EXPECT_EQ(pf::Settings::getInt("saveIndex"), 2);
}

TEST_F(SettingsTest, ABadLineIsDroppedAloneAndTheOthersAreKept) {
    // Nothing has been stored yet in this test, so the folder is made here before the file is
    // written directly.
    ASSERT_TRUE(pf::Files::createDirectory(pf::Files::directoryName(pf::Settings::path())));
    const std::string text =
        "delvmoor-settings 1\n"
        "ScreenWidth\ti\t1024\n"
        "saveAudio\tf\tnan\n"       // not a volume
        "language\ti\t3x\n"         // not a number
        "no tabs at all\n"
        "saveMusic\tf\t0.25\n"
        "SaveFullScreen\tq\t1\n"    // no such kind
        "ScreenHeight\ti\t768\n";
    ASSERT_TRUE(pf::Files::writeAtomic(pf::Settings::path(), text, false));
    pf::Settings::reload();
    EXPECT_EQ(pf::Settings::getInt("ScreenWidth"), 1024);
    EXPECT_EQ(pf::Settings::getInt("ScreenHeight"), 768);
    EXPECT_EQ(pf::Settings::getFloat("saveMusic"), 0.25f);
    for (const char* dropped : {"saveAudio", "language", "SaveFullScreen"}) EXPECT_FALSE(pf::Settings::hasKey(dropped));
    EXPECT_EQ(pf::Log::count("Stored settings could not be read at line"), 4);
    EXPECT_TRUE(pf::Log::contains("line 3 of " + pf::Settings::path(), pf::LogLevel::Warning));

    // Setting what is stored already writes nothing; a change writes.
    pf::Settings::setInt("ScreenWidth", 1024);
    pf::Settings::setFloat("saveMusic", 0.25f);
    // The bad lines are still in the file at this point, so a rewrite from the loaded values would
    // drop them and show up as a difference.
    EXPECT_EQ(pf::Files::readAll(pf::Settings::path()), text);
    pf::Settings::setInt("ScreenWidth", 1280);
    pf::Settings::reload();
    EXPECT_EQ(pf::Settings::getInt("ScreenWidth"), 1280);
    // The changed file still carries the values that were loaded and not touched.
    EXPECT_EQ(pf::Settings::getInt("ScreenHeight"), 768);
}

TEST(ApplicationTest, RegionFromLocaleAndSafeAddresses) {
    // The region is what follows the underscore, cut before the encoding and modifier:
    // zh_CN.GB18030@x gives CN. Names without an underscore, such as fr or C.UTF-8, give an empty
    // text.
    struct Case {
        const char* locale;
        const char* region;
    } cases[] = {{"en_US.UTF-8", "US"}, {"pl_PL", "PL"}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""},
                 {"fr", ""}, {"zh_CN.GB18030@x", "CN"}, {"", ""}};
    for (auto& c : cases) EXPECT_EQ(pf::Application::regionFromLocale(c.locale), c.region) << c.locale;

    std::vector<std::string> opened;
    // The lambda refers to a local vector, so it must not stay installed after this test. The
    // checks below are EXPECT, not ASSERT, so the reset at the end is reached even when one fails.
    pf::Application::setUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    pf::Log::setQuiet(true);
    EXPECT_TRUE(pf::Application::openUrl("https://example.org/a"));
    EXPECT_FALSE(pf::Application::openUrl("file:///etc/passwd"));
    // The scheme alone is not enough: spaces and a semicolon get this address refused. The list
    // below shows that refused addresses do not reach the opener.
    EXPECT_FALSE(pf::Application::openUrl("https://x.org/a b; rm -rf ~"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a"}));
    pf::Application::resetForTests();
}

TEST(ApplicationTest, DataFolderFollowsTheOverrideAndXdg) {
    setenv("DELVMOOR_DATA_DIR", "/tmp/x-data", 1);
    EXPECT_EQ(pf::Application::persistentDataPath(), "/tmp/x-data");
    // The override wins over the other variables, so it has to go before they can be tested. It is
    // also used as it stands, while the other two bases get a folder name appended.
    unsetenv("DELVMOOR_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(pf::Application::persistentDataPath(), "/tmp/xdg/delvmoor");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(pf::Application::persistentDataPath(), "/home/p/.local/share/delvmoor");
}

}  // namespace
