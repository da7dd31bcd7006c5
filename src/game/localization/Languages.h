#pragma once
// The game's eleven languages, in the fixed order every text builder tests them:
// one list generates the enum, the count, the text table's column codes, the
// names, and the flag statics and flag objects of LocalizationScript.
#include <array>
#include <string>
#include <string_view>

/// X(enumerator, column code, name, language flag, flag object)
#define DELVMOOR_LANGUAGES(X)                                                   \
    X(English, "en", "English", isEnglish, englishFlag)                         \
    X(French, "fr", "French", isFrench, frenchFlag)                             \
    X(Italian, "it", "Italian", isItalian, italianFlag)                         \
    X(German, "de", "German", isGerman, germanFlag)                             \
    X(Spanish, "es", "Spanish", isSpanish, spanishFlag)                         \
    X(Japanese, "ja", "Japanese", isJapanese, japaneseFlag)                     \
    X(Korean, "ko", "Korean", isKorean, koreanFlag)                             \
    X(Polish, "pl", "Polish", isPolish, polishFlag)                             \
    X(Portuguese, "pt", "Portuguese", isPortugese, portugeseFlag)               \
    X(Russian, "ru", "Russian", isRussian, russianFlag)                         \
    X(SimplifiedChinese, "zh", "Simplified Chinese", isSimplefiedChinese, simplefiedChineseFlag)

/// A language index: 1..11 in the game's order, 0 for none chosen.
enum class Language : int {
    None = 0,
#define DELVMOOR_LANGUAGE_ENUM(e, code, name, flag, flagObject) e,
    DELVMOOR_LANGUAGES(DELVMOOR_LANGUAGE_ENUM)
#undef DELVMOOR_LANGUAGE_ENUM
};

namespace languages {

inline constexpr std::array<std::string_view, 11> kCodes{
#define DELVMOOR_LANGUAGE_CODE(e, code, name, flag, flagObject) code,
    DELVMOOR_LANGUAGES(DELVMOOR_LANGUAGE_CODE)
#undef DELVMOOR_LANGUAGE_CODE
};
inline constexpr std::array<std::string_view, 11> kNames{
#define DELVMOOR_LANGUAGE_NAME(e, code, name, flag, flagObject) name,
    DELVMOOR_LANGUAGES(DELVMOOR_LANGUAGE_NAME)
#undef DELVMOOR_LANGUAGE_NAME
};

/// Number of languages; indices run 1..kCount.
inline constexpr int kCount = static_cast<int>(kCodes.size());
static_assert(kCount == static_cast<int>(Language::SimplifiedChinese), "one code per language");

/// Whether an index names a language (1..11).
constexpr bool isValid(int index) { return index >= 1 && index <= kCount; }

/// The language index a two-letter device region chooses: exact, case-sensitive
/// match; every region not listed (and an empty one) speaks English.
int languageOfRegion(std::string_view region);

/// The two-letter region of a culture or locale name ("pt-BR", "fr_CA.UTF-8",
/// "zh-Hans-CN"): empty for "C", "POSIX", a neutral culture ("fr") or anything
/// without a two-letter region.
std::string regionOfCulture(std::string_view culture);

}  // namespace languages
