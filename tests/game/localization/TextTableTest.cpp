/*
 * Pins down how the text table turns tab-separated rows into texts and answers lookups by key and
 * language number. The table is global, so a test that replaces it with loadFromText leaves the
 * built-in rows to be put back in the teardown. The log is emptied before each test because
 * reported fallbacks are counted in it.
 */
#include <gtest/gtest.h>

#include "game/localization/TextTable.h"
#include "platform/Log.h"

namespace {

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Log::clear();
        pf::Log::setQuiet(true);
    }
    void TearDown() override { texts::resetToBuiltIn(); }
};

TEST_F(TextTableTest, BuiltInTableIsWellFormed) {
    for (const auto& p : texts::problems()) ADD_FAILURE() << "data/texts.tsv line " << p.line << ": " << p.what;
}

TEST_F(TextTableTest, ReadsRowsEscapesAndFallsBackToEnglishOncePerKey) {
    texts::loadFromText(
        "# comment\n"
        "hello\ten\tHello\\n<color=red>{0}</color>\n"
        "hello\tfr\tBonjour\\\\x\n"
        "only\ten\tOnly English\r\n"
        "\n");
    EXPECT_EQ(texts::get("hello", 1), "Hello\n<color=red>{0}</color>");
    EXPECT_EQ(texts::get("hello", 2), "Bonjour\\x");
    EXPECT_TRUE(texts::has("only", 1));
    EXPECT_FALSE(texts::has("only", 7));
    EXPECT_EQ(texts::get("only", 7), "Only English");
    EXPECT_EQ(texts::get("only", 7), "Only English");
    // Language 7 is ko. Two lookups leave one log line, so the fallback is reported per key and
    // not per call.
    EXPECT_EQ(pf::Log::count("has no ko translation"), 1);
    EXPECT_EQ(texts::get("missing", 1), "");
    EXPECT_EQ(texts::get("missing", 3), "");
    EXPECT_EQ(pf::Log::count("Text not found: missing"), 1);
    // Valid numbers run from 1 to 11; just outside them even a known key gives an empty text.
    EXPECT_EQ(texts::get("hello", 0), "");
    EXPECT_EQ(texts::get("hello", 12), "");
    EXPECT_EQ(texts::keys(), (std::vector<std::string>{"hello", "only"}));
}

TEST_F(TextTableTest, BadRowsAreReportedNotTaken) {
    // A bad row is reported by the built-in reader only; a loaded table simply skips it.
    texts::loadFromText("twocolumns\ten\n"
                        "key\txx\tUnknown language\n"
                        "key\ten\tFirst\n");
    EXPECT_FALSE(texts::has("twocolumns", 1));
    // Zero is what languageOfCode gives for an unknown code, so the xx row must not be stored
    // under it.
    EXPECT_FALSE(texts::has("key", 0));
    EXPECT_EQ(texts::get("key", 1), "First");
}

TEST_F(TextTableTest, LanguageCodesRunInTheGamesOrder) {
    const char* codes[] = {"en", "fr", "it", "de", "es", "ja", "ko", "pl", "pt", "ru", "zh"};
    for (int i = 1; i <= texts::kLanguageCount; ++i) {
        EXPECT_EQ(texts::languageCode(i), codes[i - 1]);
        EXPECT_EQ(texts::languageOfCode(codes[i - 1]), i);
    }
    EXPECT_EQ(texts::languageCode(0), "");
    EXPECT_EQ(texts::languageOfCode("xx"), 0);
}

}  // namespace
