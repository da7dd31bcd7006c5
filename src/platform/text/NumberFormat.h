#pragma once
// Number texts in a culture: fixed-point ("F0" to "F3"), the general format,
// simple custom patterns ("0", "00", "0.##") and composite formats
// ("{0}", "{1}", "{0:00}", "{0:F2}"). Rounding is half away from zero on the
// digits a value is shown with: 7 significant digits for a float, 15 for a
// double, so 2.675f in "F2" is "2.68".
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/Culture.h"

namespace pf {

/// One argument of a composite format: an integer, a float, a double or a text.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<long long>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<long long>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    /// The argument written with a format specifier ("" for the default, "F2",
    /// "G", "D2", or a custom pattern such as "00" or "0.##").
    std::string format(std::string_view spec, const Culture& culture) const;

private:
    std::variant<long long, float, double, std::string> value_;
};

class NumberFormat {
public:
    /// "F<decimals>": fixed point, no group separators. Decimals are clamped to 0..15.
    static std::string fixed(double value, int decimals, const Culture& c = Culture::current());
    static std::string fixed(float value, int decimals, const Culture& c = Culture::current());
    /// The general format: at most 7 (float) or 15 (double) significant digits,
    /// no trailing zeros, exponent form ("1E+07") for very large or small values.
    static std::string general(float value, const Culture& c = Culture::current());
    static std::string general(double value, const Culture& c = Culture::current());
    /// Whole numbers are written in full.
    static std::string integer(long long value);
    /// A custom pattern of '0' (a digit always written), '#' (a digit written
    /// when it matters), one '.' and ',' between integer placeholders (groups).
    /// "0.##" writes 3.5 as "3.5" and 3 as "3"; "00" writes 7 as "07".
    static std::string custom(double value, std::string_view pattern, const Culture& c = Culture::current());
    static std::string custom(float value, std::string_view pattern, const Culture& c = Culture::current());

    /// A composite format: "{n}" or "{n:spec}" (optionally "{n,width}") is replaced
    /// by argument n; "{{" and "}}" write braces. A placeholder without its
    /// argument, or a malformed one, stays as written and is logged as a warning.
    static std::string composite(std::string_view pattern, std::initializer_list<FormatArg> args,
                                 const Culture& c = Culture::current());
};

/// Composite format in the device's culture: compose("{0}/{1}", 3, 10).
template <class... Args>
std::string compose(std::string_view pattern, const Args&... args) {
    return NumberFormat::composite(pattern, {FormatArg(args)...});
}

}  // namespace pf
