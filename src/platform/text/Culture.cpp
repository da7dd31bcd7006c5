/*
 * Looks up number separators in a constant table, by id or by the language part of a locale name.
 * current() prefers the override and otherwise caches the row that the environment selects.
 * Returned references point into the table, so they stay valid after the selection changes.
 */
#include "platform/text/Culture.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace pf {
namespace {

// U+00A0 no-break space, which these cultures put between thousands.
constexpr std::string_view kNbsp = "\xC2\xA0";

// Rows must keep the order of CultureId, because get() indexes by the enum's value.
constexpr std::array<Culture, static_cast<std::size_t>(CultureId::Count)> kCultures{{
    {CultureId::Invariant, "", ".", ","},
    {CultureId::English, "en", ".", ","},
    {CultureId::French, "fr", ",", kNbsp},
    {CultureId::Italian, "it", ",", "."},
    {CultureId::German, "de", ",", "."},
    {CultureId::Spanish, "es", ",", "."},
    {CultureId::Japanese, "ja", ".", ","},
    {CultureId::Korean, "ko", ".", ","},
    {CultureId::Polish, "pl", ",", kNbsp},
    {CultureId::Portuguese, "pt", ",", "."},
    {CultureId::Russian, "ru", ",", kNbsp},
    {CultureId::SimplifiedChinese, "zh", ".", ","},
}};
// The array's size follows Count, so an id added without a row would silently get a default
// Culture; this stops the build instead.
static_assert(kCultures.size() == 12, "the invariant culture and the 11 languages");

std::optional<CultureId> g_override;
const Culture* g_device = nullptr;

}  // namespace

const Culture& Culture::get(CultureId id) {
    auto i = static_cast<std::size_t>(id);
    return i < kCultures.size() ? kCultures[i] : kCultures[0];
}

const Culture& Culture::fromLocale(std::string_view locale) {
    std::string lang;
    for (char ch : locale) {
        // "pt-BR" yields "pt". "C" is too short, and "POSIX" becomes "posix", which matches no
        // row; both end at the invariant culture.
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    if (lang.size() < 2) return kCultures[0];
    for (const Culture& c : kCultures)
        if (!c.language.empty() && c.language == lang) return c;
    return kCultures[0];
}

const Culture& Culture::current() {
    if (g_override) return get(*g_override);
    if (!g_device) {
        g_device = &kCultures[0];
        for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* v = std::getenv(var);
            // The first non-empty variable decides, even if its language is unknown: LC_ALL=C
            // beats LANG=de_DE.
            if (v && *v) {
                g_device = &fromLocale(v);
                break;
            }
        }
    }
    return *g_device;
}

void Culture::setCurrent(CultureId id) { g_override = id; }

void Culture::resetCurrent() {
    g_override.reset();
    g_device = nullptr;
}

}  // namespace pf
