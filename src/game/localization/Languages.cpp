#include "game/localization/Languages.h"

#include <cctype>

namespace languages {
namespace {

struct RegionRow {
    std::string_view region;
    Language language;
};

// The device regions with a language of their own; the rest speak English.
constexpr RegionRow kRegions[] = {
    {"US", Language::English},  {"CA", Language::English},  {"FR", Language::French},
    {"IT", Language::Italian},  {"DE", Language::German},   {"ES", Language::Spanish},
    {"JP", Language::Japanese}, {"KR", Language::Korean},   {"PL", Language::Polish},
    {"PT", Language::Portuguese}, {"BR", Language::Portuguese}, {"RU", Language::Russian},
    {"CN", Language::SimplifiedChinese},
};

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int languageOfRegion(std::string_view region) {
    for (const RegionRow& r : kRegions)
        if (r.region == region) return static_cast<int>(r.language);
    return static_cast<int>(Language::English);
}

std::string regionOfCulture(std::string_view culture) {
    // The encoding and modifier ("UTF-8", "@euro") are not part of the name.
    culture = culture.substr(0, culture.find_first_of(".@"));
    // The first subtag is the language; a region is a later two-letter subtag.
    std::size_t pos = culture.find_first_of("-_");
    while (pos != std::string_view::npos) {
        std::size_t start = pos + 1;
        std::size_t end = culture.find_first_of("-_", start);
        std::string_view tag = culture.substr(start, end == std::string_view::npos ? end : end - start);
        if (tag.size() == 2 && isLetter(tag[0]) && isLetter(tag[1])) {
            std::string region(tag);
            for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return region;
        }
        pos = end;
    }
    return {};
}

}  // namespace languages
