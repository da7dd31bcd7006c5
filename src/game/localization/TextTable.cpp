/*
 * Parses rows of key, language code and text, separated by tabs, and answers lookups by key and
 * language number. The table built into the executable is parsed on first use; loadFromText puts
 * another in front of it until resetToBuiltIn. Lookups go through table(), which picks between the
 * two, while problems() reports on the built-in one alone. A failed lookup logs a warning once and
 * falls back to English or an empty text.
 */
#include "game/localization/TextTable.h"

#include <array>
#include <map>
#include <set>
#include <utility>

#include "platform/Log.h"

// The table's bytes, placed in the executable by TextTableData.cpp.
extern "C" const char delvmoor_texts_begin[];
extern "C" const char delvmoor_texts_end[];

namespace texts {
namespace {

// The position in this list fixes the language number: index 0 is language 1. The slots of a row
// follow the same order.
constexpr const auto& kCodes = languages::kCodes;

// The flag in each pair separates a translation that is present but empty from one that is absent.
// std::less<> lets rows be searched with a string_view without building a string.
struct Table {
    // key -> one text per language (index 0..10), with a presence flag each.
    std::map<std::string, std::array<std::pair<bool, std::string>, kLanguageCount>, std::less<>> rows;
    std::vector<ParseProblem> problems;
    // Key and language already warned about; language 0 stands for a lookup that failed as a
    // whole.
    std::set<std::pair<std::string, int>, std::less<>> warned;
};

std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[i + 1];
            if (c == 'n') { out += '\n'; ++i; continue; }
            if (c == 't') { out += '\t'; ++i; continue; }
            if (c == '\\') { out += '\\'; ++i; continue; }
        }
        out += s[i];
    }
    return out;
}

// Bad rows are recorded and skipped, so one mistake doesn't cost the rest of the table.
void parse(Table& t, std::string_view text) {
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so a reported number matches the line in the text.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        std::size_t tab1 = line.find('\t');
        // Only the first two tabs separate columns; later ones belong to the text.
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) {
            t.problems.push_back({lineNo, "a row needs three columns"});
            continue;
        }
        std::string_view key = line.substr(0, tab1);
        std::string_view code = line.substr(tab1 + 1, tab2 - tab1 - 1);
        int lang = languageOfCode(code);
        if (key.empty() || lang == 0) {
            t.problems.push_back({lineNo, "unknown language or empty key: " + std::string(code)});
            continue;
        }
        auto& slot = t.rows[std::string(key)][lang - 1];
        // A repeated row is reported, but the later text still replaces the earlier one.
        if (slot.first) t.problems.push_back({lineNo, "second row for " + std::string(key) + " " + std::string(code)});
        slot = {true, unescape(line.substr(tab2 + 1))};
        if (end == text.size()) break;
    }
}

Table& builtIn() {
    static Table t = [] {
        Table b;
        parse(b, std::string_view(delvmoor_texts_begin,
                                  static_cast<std::size_t>(delvmoor_texts_end - delvmoor_texts_begin)));
        return b;
    }();
    return t;
}

Table* override_ = nullptr;

Table& table() { return override_ ? *override_ : builtIn(); }

// get() returns references, so the empty answer needs an object that outlives the call.
const std::string& emptyText() {
    static const std::string e;
    return e;
}

}  // namespace

std::string_view languageCode(int language) {
    if (language < 1 || language > kLanguageCount) return {};
    return kCodes[static_cast<std::size_t>(language - 1)];
}

int languageOfCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kCodes[static_cast<std::size_t>(i)] == code) return i + 1;
    return 0;
}

// The reference points into the active table. One taken from a loaded table does not survive the
// next loadFromText, so copy the text if it must last.
const std::string& get(std::string_view key, int language) {
    Table& t = table();
    auto it = t.rows.find(key);
    if (it == t.rows.end() || language < 1 || language > kLanguageCount) {
        // emplace reports true only on the first insertion, which keeps a text requested on every
        // refresh from flooding the log.
        if (t.warned.emplace(std::string(key), 0).second)
            pf::Log::warning("Text not found: " + std::string(key));
        return emptyText();
    }
    const auto& row = it->second;
    const auto& slot = row[static_cast<std::size_t>(language - 1)];
    if (slot.first) return slot.second;
    if (t.warned.emplace(std::string(key), language).second)
        pf::Log::warning("Text " + std::string(key) + " has no " + std::string(languageCode(language)) +
                         " translation; using English");
    // If language 3 lacks the text, language 1's is returned; if that is absent as well, the
    // result is empty.
    return row[0].first ? row[0].second : emptyText();
}

// Tests the exact language, with no English fallback and no warning, so get() may return a text
// where this says false.
bool has(std::string_view key, int language) {
    if (language < 1 || language > kLanguageCount) return false;
    const Table& t = table();
    auto it = t.rows.find(key);
    return it != t.rows.end() && it->second[static_cast<std::size_t>(language - 1)].first;
}

// Keys come out sorted, as the map holds them, and one translation in any language is enough to be
// listed.
std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& [k, v] : table().rows) out.push_back(k);
    return out;
}

const std::vector<ParseProblem>& problems() { return builtIn().problems; }

// Each call replaces the previously loaded table, including its record of warnings.
void loadFromText(std::string_view tsv) {
    static Table custom;
    custom = Table{};
    parse(custom, tsv);
    override_ = &custom;
}

// Clearing the record lets the built-in table's warnings be logged again; its rows are not parsed
// anew.
void resetToBuiltIn() {
    override_ = nullptr;
    builtIn().warned.clear();
}

}  // namespace texts
