#pragma once
// The number conventions of a culture (decimal and group separators). Kept
// apart from the C++ global locale, which the game never touches: number texts
// are built with these separators only.
#include <string>
#include <string_view>

namespace pf {

/// The languages the game ships, in its fixed language order.
enum class CultureId {
    Invariant,
    English,
    French,
    Italian,
    German,
    Spanish,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    SimplifiedChinese,
    Count
};

struct Culture {
    CultureId id = CultureId::Invariant;
    /// Two-letter language code ("de"); empty for the invariant culture.
    std::string_view language;
    /// Written between the whole and the fractional digits ("." or ",").
    std::string_view decimalSeparator = ".";
    /// Written between groups of thousands where a format asks for groups;
    /// UTF-8, may be a no-break space. Empty when the culture groups nothing.
    std::string_view groupSeparator = ",";

    /// The table row of a culture; the invariant row for anything out of range.
    static const Culture& get(CultureId id);
    /// The culture of a locale name such as "de_DE.UTF-8" or "pt-BR", chosen by
    /// its language; the invariant culture for "C", "POSIX", empty names and
    /// languages the game does not ship.
    static const Culture& fromLocale(std::string_view locale);
    /// The device's culture (LC_ALL, then LC_NUMERIC, then LANG), read once;
    /// or the one set with setCurrent.
    static const Culture& current();
    /// Replaces the device's culture (tests; nothing in the game sets it).
    static void setCurrent(CultureId id);
    /// Reads the device's culture again on the next current().
    static void resetCurrent();
};

}  // namespace pf
