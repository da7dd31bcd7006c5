#include "game/state/FormatNumbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>
#include <string_view>

namespace {

struct Suffix {
    double threshold;
    const char* text;
};

// "qd" and "sp" appear twice on purpose: that is how the game has always shown them.
constexpr std::array<Suffix, 29> kSuffixes{{
    {1e6, "m"},    {1e9, "b"},    {1e12, "t"},   {1e15, "qd"},  {1e18, "qt"},  {1e21, "sx"},
    {1e24, "sp"},  {1e27, "o"},   {1e30, "n"},   {1e33, "d"},   {1e36, "ud"},  {1e39, "dd"},
    {1e42, "td"},  {1e45, "qtc"}, {1e48, "qd"},  {1e51, "sc"},  {1e54, "sp"},  {1e57, "od"},
    {1e60, "nd"},  {1e63, "vt"},  {1e66, "ut"},  {1e69, "dt"},  {1e72, "tt"},  {1e75, "qtv"},
    {1e78, "qvt"}, {1e81, "svt"}, {1e84, "stt"}, {1e87, "ovt"}, {1e90, "nvt"},
}};

std::optional<char>& separatorOverride() {
    static std::optional<char> sep;
    return sep;
}

char systemSeparator() {
    try {
        std::locale user("");
        char c = std::use_facet<std::numpunct<char>>(user).decimal_point();
        return c ? c : '.';
    } catch (...) {
        // An unknown or uninstalled locale in the environment: fall back to a point.
        return '.';
    }
}

// Writes a finite value with at most `decimals` decimals, rounding half away
// from zero. The value is first taken to 15 significant digits, so that an
// amount such as 1.005 million, stored in binary just below 1.005, still rounds
// as the player reads it. Larger numbers are padded with zeros.
std::string fixed(double value, int decimals, char separator) {
    bool negative = std::signbit(value);
    double a = std::fabs(value);
    if (a == 0) return "0";

    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", a);  // d.dddddddddddddde±XX
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    int exponent = std::atoi(p + 1);
    // value = 0.digits × 10^(point), with `point` digits before the decimal separator.
    int point = exponent + 1;

    int keep = point + decimals;  // significant digits that survive the rounding
    if (keep < 0) return "0";
    bool roundUp = keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
    if (keep < static_cast<int>(digits.size())) digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) return "0";

    std::string whole, fraction;
    for (int i = 0; i < point; ++i)
        whole.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0');
    if (whole.empty()) whole.push_back('0');
    for (int i = point; i < point + decimals; ++i)
        fraction.push_back(i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out.push_back(separator);
        out += fraction;
    }
    return out;
}

}  // namespace

char FormatNumbers::DecimalSeparator() {
    auto& sep = separatorOverride();
    if (!sep) sep = systemSeparator();
    return *sep;
}

void FormatNumbers::SetDecimalSeparator(char separator) { separatorOverride() = separator; }

std::string FormatNumbers::FormatPoints(double gold) {
    // A corrupted amount must not pick a row before the table.
    if (std::isnan(gold)) return "0";
    if (gold < 1000000) {
        if (std::isinf(gold)) return "-\u221E";
        return fixed(gold, 0, DecimalSeparator());
    }
    std::size_t row = 0;
    for (std::size_t i = 0; i < kSuffixes.size(); ++i)
        if (gold >= kSuffixes[i].threshold) row = i;
    double quotient = gold / kSuffixes[row].threshold;
    std::string number = std::isinf(quotient) ? std::string("\u221E") : fixed(quotient, 2, DecimalSeparator());
    return number + kSuffixes[row].text;
}
