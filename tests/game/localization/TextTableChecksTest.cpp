// Checks over the whole text table, so a player in any of the eleven languages
// never meets an English fallback, a broken placeholder, an unbalanced tag or
// a character the fonts cannot draw.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <cctype>
#include <string>
#include <vector>

#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "platform/Log.h"
#include "platform/text/FontChain.h"
#include "platform/text/Utf8.h"

namespace {

struct KnownText {
    const char* key;
    const char* language;
    const char* text;
    bool required;
};
const KnownText kKnownTexts[] = {
#include "game/localization/KnownTexts.inc"
};

class TextTableChecks : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Log::clear();
        pf::Log::setQuiet(true);
        texts::resetToBuiltIn();
    }
    static std::string where(const std::string& key, int language) {
        return key + " [" + std::string(texts::languageCode(language)) + "]";
    }
};

// ---------------------------------------------------------------- placeholders and tags

/// The composite-format placeholders of a text ("{0}", "{1:F2}"), sorted; "{{" and "}}" are braces.
std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t end = text.find('}', i);
        if (end == std::string::npos) break;
        std::string t = text.substr(i, end - i + 1);
        if (t.size() > 2 && std::isdigit(static_cast<unsigned char>(t[1]))) out.push_back(t);
        i = end;
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// Only the argument numbers of placeholders ("{1:F1}" -> "{1}").
std::vector<std::string> placeholderNumbers(const std::string& text) {
    std::vector<std::string> out;
    for (std::string p : placeholders(text)) out.push_back(p.substr(0, p.find_first_of(",:}")) + "}");
    std::sort(out.begin(), out.end());
    return out;
}

// Translations that write a number with other decimals than English, on purpose.
struct FormatDifference {
    const char* key;
    const char* language;
};
constexpr FormatDifference kFormatDifferences[] = {
    {"upgrade.dynamiteDamage.desc", "es"},  // the damage after the purchase with one decimal
};
bool formatMayDiffer(const std::string& key, int language) {
    for (const FormatDifference& d : kFormatDifferences)
        if (key == d.key && texts::languageOfCode(d.language) == language) return true;
    return false;
}

struct TagSummary {
    std::vector<std::string> tags;      ///< every tag but <size>, sorted
    std::vector<std::string> unclosed;  ///< opening tags but <size> never closed, sorted
    int strayClosers = 0;               ///< closing tags without their opening tag
    bool operator==(const TagSummary&) const = default;
};

/// The rich-text tags of a text. <size> may differ between languages (a long
/// label may be set smaller) and may run to the end; the others must match.
TagSummary tagSummary(const std::string& text) {
    TagSummary s;
    std::vector<std::string> open;
    for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        std::size_t end = text.find('>', i);
        if (end == std::string::npos) break;
        const std::string whole = text.substr(i, end - i + 1);
        const bool closing = whole.size() > 1 && whole[1] == '/';
        std::string name = whole.substr(closing ? 2 : 1, whole.size() - (closing ? 3 : 2));
        if (!closing) name = name.substr(0, name.find('='));
        if (name != "color" && name != "size" && name != "wave" && name != "bounce") continue;
        if (closing && whole.find('=') != std::string::npos) continue;
        if (name != "size") s.tags.push_back(whole);
        if (!closing) {
            open.push_back(name);
            continue;
        }
        auto found = std::find(open.rbegin(), open.rend(), name);
        if (found == open.rend()) {
            ++s.strayClosers;
            continue;
        }
        open.erase(std::next(found).base());
    }
    for (const std::string& name : open)
        if (name != "size") s.unclosed.push_back(name);
    std::sort(s.tags.begin(), s.tags.end());
    std::sort(s.unclosed.begin(), s.unclosed.end());
    return s;
}

TEST_F(TextTableChecks, TheCheckersSeeWhatTheyAreMeantTo) {
    EXPECT_EQ(placeholders("{1:F2} and {0} {{not}} {0,5}"),
              (std::vector<std::string>{"{0,5}", "{0}", "{1:F2}"}));
    TagSummary a = tagSummary("<size=31><color=red>a</color><wave>b</wave>");
    EXPECT_EQ(a.tags, (std::vector<std::string>{"</color>", "</wave>", "<color=red>", "<wave>"}));
    EXPECT_TRUE(a.unclosed.empty());
    TagSummary b = tagSummary("<wave>a</color>");
    EXPECT_EQ(b.strayClosers, 1);
    EXPECT_EQ(b.unclosed, std::vector<std::string>{"wave"});
}

TEST_F(TextTableChecks, TheTableIsWellFormed) {
    for (const auto& p : texts::problems()) ADD_FAILURE() << "data/texts.tsv line " << p.line << ": " << p.what;
}

TEST_F(TextTableChecks, EveryTranslationKeepsThePlaceholdersAndTagsOfItsEnglishText) {
    for (const std::string& key : texts::keys()) {
        if (!texts::has(key, 1)) continue;  // reported below
        const std::string& english = texts::get(key, 1);
        const auto englishPlaceholders = placeholders(english);
        const TagSummary englishTags = tagSummary(english);
        EXPECT_EQ(englishTags.strayClosers, 0) << where(key, 1);
        for (int language = 1; language <= texts::kLanguageCount; ++language) {
            if (!texts::has(key, language)) continue;
            const std::string& text = texts::get(key, language);
            if (formatMayDiffer(key, language))
                EXPECT_EQ(placeholderNumbers(text), placeholderNumbers(english)) << where(key, language) << ": " << text;
            else
                EXPECT_EQ(placeholders(text), englishPlaceholders) << where(key, language) << ": " << text;
            TagSummary tags = tagSummary(text);
            EXPECT_EQ(tags.tags, englishTags.tags) << where(key, language) << ": " << text;
            EXPECT_EQ(tags.unclosed, englishTags.unclosed) << where(key, language) << ": " << text;
            EXPECT_EQ(tags.strayClosers, 0) << where(key, language) << ": " << text;
        }
    }
}

// ---------------------------------------------------------------- completeness

TEST_F(TextTableChecks, EveryKeyHasItsEnglishText) {
    for (const std::string& key : texts::keys())
        EXPECT_TRUE(texts::has(key, 1) && !texts::get(key, 1).empty()) << key << " has no English text";
}

/// The languages a key has no text in.
std::vector<int> missingLanguages(const std::string& key) {
    std::vector<int> out;
    for (int language = 1; language <= texts::kLanguageCount; ++language)
        if (!texts::has(key, language) || texts::get(key, language).empty()) out.push_back(language);
    return out;
}

// Texts only English reads: the touch wording of the talent-level hint (the
// other languages keep their one hover-worded text on both layouts).
constexpr const char* kEnglishOnly[] = {"talentCardsProvideMobile"};
bool englishOnly(const std::string& key) {
    for (const char* k : kEnglishOnly)
        if (key == k) return true;
    return false;
}

TEST_F(TextTableChecks, EveryTextTheLanguageChoiceWritesIsInEveryLanguage) {
    std::vector<std::string> keys;
    for (const auto& t : LocalizationScript::SharedTexts()) keys.emplace_back(t.key);
#define CHOICE_KEY(field, ...) keys.emplace_back(#field);
    LOCALIZATION_FIXED_LABELS(CHOICE_KEY)
    LOCALIZATION_STATS_HEADINGS(CHOICE_KEY)
    LOCALIZATION_STATS_LABELS(CHOICE_KEY)
#undef CHOICE_KEY
    EXPECT_EQ(keys.size(), 42u + 3u + 3u + 47u);
    for (const std::string& key : keys)
        for (int language : missingLanguages(key)) ADD_FAILURE() << where(key, language) << " is missing";
}

TEST_F(TextTableChecks, EveryKeyHasItsTextInAllElevenLanguages) {
    // A screen's new row without its ten translations fails here, before a
    // player meets the English fallback.
    int complete = 0;
    for (const std::string& key : texts::keys()) {
        const std::vector<int> missing = missingLanguages(key);
        if (englishOnly(key)) {
            EXPECT_EQ(missing.size(), 10u) << key << " is read in English only";
            continue;
        }
        for (int language : missing) ADD_FAILURE() << where(key, language) << " is missing";
        if (missing.empty()) ++complete;
    }
    EXPECT_GT(complete, 0) << "the table is read";
}

TEST_F(TextTableChecks, TheFixedWordingsMatchByteForByte) {
    for (const KnownText& k : kKnownTexts) {
        const int language = texts::languageOfCode(k.language);
        ASSERT_NE(language, 0) << k.language;
        if (!k.required && !texts::has(k.key, language)) continue;
        EXPECT_TRUE(texts::has(k.key, language)) << where(k.key, language);
        EXPECT_EQ(texts::get(k.key, language), k.text) << where(k.key, language);
    }
}

// ---------------------------------------------------------------- units

/// What a value text writes around its numbers: the text without its
/// placeholders, signs, slashes and spaces ("+{0} PD" gives "PD").
std::string unitOf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            i = text.find('}', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (text[i] == '+' || text[i] == '/' || text[i] == ' ') continue;
        out += text[i];
    }
    return out;
}

TEST_F(TextTableChecks, EveryValueWritesTheUnitItsLanguageUsesBesideIt) {
    // A value beside a translated label carries the unit the language's own
    // texts use: "Zdobyte PD:" over "+33 PD", never over "+33XP".
    const struct {
        const char* value;
        const char* wordingWithUnit;
    } pairs[] = {
        {"xpGainedValue", "xpGained"},
        {"xpBarLine", "xpGained"},
        {"mineTimeValue", "upgrade.moreTime.total"},
    };
    for (const auto& p : pairs)
        for (int language = 1; language <= texts::kLanguageCount; ++language) {
            const std::string unit = unitOf(texts::get(p.value, language));
            const std::string& wording = texts::get(p.wordingWithUnit, language);
            EXPECT_FALSE(unit.empty()) << where(p.value, language);
            // A wording with numbers has the unit right after one; a label names it.
            const bool used = wording.find('}') != std::string::npos
                                  ? wording.find("}" + unit) != std::string::npos ||
                                        wording.find("} " + unit) != std::string::npos
                                  : wording.find(unit) != std::string::npos;
            EXPECT_TRUE(used)
                << where(p.value, language) << " writes \"" << unit << "\", which "
                << where(p.wordingWithUnit, language) << " does not use: \""
                << wording << "\"";
        }
}

// ---------------------------------------------------------------- glyphs

TEST_F(TextTableChecks, TheFontsDrawEveryCharacterOfEveryText) {
    const char* files[] = {pf::FontChain::kDejaVuSans, pf::FontChain::kWenQuanYi};
    for (const char* f : files) ASSERT_TRUE(std::filesystem::exists(f)) << f;
    pf::FontChain& chain = pf::FontChain::instance();
    ASSERT_EQ(chain.fontCount(), 2);
    TTF_Font* fonts[] = {chain.font(0, 24), chain.font(1, 24)};
    ASSERT_NE(fonts[0], nullptr);
    ASSERT_NE(fonts[1], nullptr);
    std::map<char32_t, std::string> missing;  // one example per character
    for (const std::string& key : texts::keys())
        for (int language = 1; language <= texts::kLanguageCount; ++language) {
            if (!texts::has(key, language)) continue;
            const std::string& text = texts::get(key, language);
            for (std::size_t i = 0; i < text.size();) {
                char32_t cp = pf::utf8::next(text, i);
                if (cp == '\n' || cp == '\t') continue;
                if (TTF_GlyphIsProvided32(fonts[0], cp) || TTF_GlyphIsProvided32(fonts[1], cp)) continue;
                missing.emplace(cp, where(key, language));
            }
        }
    for (const auto& [cp, at] : missing)
        ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(cp) << " in " << at
                      << " has no glyph in the fonts";
}

}  // namespace
