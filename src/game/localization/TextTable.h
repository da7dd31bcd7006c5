#pragma once
// The one table of the game's texts, by key and language, read from data/texts.tsv
// (built into the executable). Every screen looks its texts up here; a text that a
// language lacks falls back to English with one warning per key and language.
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/Languages.h"

namespace texts {

/// Number of languages; language indices run 1..kLanguageCount in the game's order.
inline constexpr int kLanguageCount = languages::kCount;

/// The column code of a language index 1..11 ("en", "fr", ... "zh"); "" outside.
std::string_view languageCode(int language);
/// The language index of a column code, 0 when unknown.
int languageOfCode(std::string_view code);

/// The text of a key in a language (1..11). Missing in that language: the English
/// text, with one warning per key and language. Missing altogether (or a language
/// outside 1..11): an empty text, with one warning per key.
const std::string& get(std::string_view key, int language);
/// True when the key has a row of its own in that language.
bool has(std::string_view key, int language);
/// Every key of the table, sorted.
std::vector<std::string> keys();

/// A problem found while reading the table (bad row, unknown language, duplicate).
struct ParseProblem {
    int line;
    std::string what;
};
/// What reading the built-in table found wrong (empty when the table is well formed).
const std::vector<ParseProblem>& problems();

/// Reads a table from text in the file's format (used by tests on small tables).
/// Replaces the built-in table until resetToBuiltIn().
void loadFromText(std::string_view tsv);
void resetToBuiltIn();

}  // namespace texts
