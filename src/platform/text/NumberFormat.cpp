/*
 * Turns numbers into text by way of decimal digits instead of binary arithmetic. A value is first
 * printed to 7 or 15 significant digits and held as a digit string with a point position;
 * rounding, zero padding and grouping then work on that string. Format specifiers are tried as a
 * standard letter form first and as a custom pattern second, with a logged fallback to the general
 * format. Composite formats cut out each placeholder, have its argument format itself, and pad the
 * result.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

namespace pf {
namespace {

// A value as decimal digits: value = 0.d1d2d3... * 10^point, sign apart.
struct Digits {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    // 123.45 is held as "12345" with point 3, and 0.005 as "5" with point -2.
    int point = 0;       // digits before the decimal point (may be <= 0 or > size)
    bool finite = true;
    std::string special;  // "NaN", "Infinity", "-Infinity"
};

// The value rounded to `significant` digits (the digits it is shown with).
Digits toDigits(double v, int significant) {
    Digits d;
    if (std::isnan(v)) {
        d.finite = false;
        d.special = "NaN";
        return d;
    }
    if (std::isinf(v)) {
        d.finite = false;
        d.special = v < 0 ? "-Infinity" : "Infinity";
        return d;
    }
    // The sign is taken before the zero test, so -0.0 is marked negative; the writers leave the
    // sign out when there are no digits.
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[64];
    // Scientific form puts one digit before the point, hence significant - 1 decimals. 2.675f at 7
    // digits prints as 2.675000e+00, which drops the binary error below the shown digits.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    // buf: "d.ddddde[+-]xx"
    std::string mant;
    const char* p = buf;
    // Keeping just the digits makes the result independent of the decimal separator the C locale
    // prints.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mant += *p;
    int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    std::size_t lead = mant.find_first_not_of('0');
    if (lead == std::string::npos) return d;
    d.digits = mant.substr(lead);
    // The extra 1 is there because the digits are read as 0.d1d2..., not d1.d2...: 1.5e+02 becomes
    // "15" with point 3.
    d.point = exp + 1 - static_cast<int>(lead);
    return d;
}

// Rounds half away from zero to `decimals` fractional digits.
void roundTo(Digits& d, int decimals) {
    // The number of leading digits that survive. For 2.675 with 2 decimals it is 1 + 2 = 3, the
    // dropped digit is '5', and "267" becomes "268".
    int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is less than a tenth of the last place kept, so it cannot round up: 0.004 to one
    // decimal is zero. A keep of exactly 0 goes on, since 0.5 to no decimals has to become 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& ch = d.digits[static_cast<std::size_t>(i)];
            if (ch == '9') {
                ch = '0';
            } else {
                ++ch;
                break;
            }
        }
        // The carry ran past the first digit, so the number gains an integer digit: 9.99 to one
        // decimal goes from "99" to "00" to "100" with point 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Positions outside the stored digits read as '0'. This supplies the zeros after the point in
// 0.005 and the trailing ones of 1000, which is stored as "1".
char digitAt(const Digits& d, int position) {  // position 0: first digit after the point is point+0
    if (position < 0 || position >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(position)];
}

std::string groupInteger(const std::string& whole, std::string_view sep) {
    if (sep.empty() || whole.size() <= 3) return whole;
    std::string out;
    // The first group takes what is left over by threes: "1234567" starts with one digit, while
    // "123456" starts with a full three.
    std::size_t first = whole.size() % 3;
    if (first == 0) first = 3;
    out.append(whole, 0, first);
    for (std::size_t i = first; i < whole.size(); i += 3) {
        out.append(sep);
        out.append(whole, i, 3);
    }
    return out;
}

// Writes rounded digits with at least minInt integer digits and between
// minFrac and maxFrac fractional digits.
std::string writeDigits(Digits d, int minInt, int minFrac, int maxFrac, bool group, const Culture& c) {
    if (!d.finite) return d.special;
    roundTo(d, maxFrac);
    std::string whole;
    // Runs zero times when the point is at or below 0, so the integer part is empty until minInt
    // pads it: 0.5 is "0.5" with minInt 1 and ".5" with 0.
    for (int i = 0; i < d.point; ++i) whole += digitAt(d, i);
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
    std::string frac;
    // For 0.05 the point is -1, so positions -1 and 0 are read and give "05".
    for (int i = 0; i < maxFrac; ++i) frac += digitAt(d, d.point + i);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
    std::string out;
    // A value that rounds to zero is written without its sign.
    if (d.negative && !d.digits.empty()) out += '-';
    out += group ? groupInteger(whole, c.groupSeparator) : whole;
    if (!frac.empty()) {
        out.append(c.decimalSeparator);
        out += frac;
    }
    return out;
}

// Expects digits already rounded to the given precision. Fixed notation covers exponents from -4
// up to precision - 1: with precision 7, 1000000 is written in full and 10000000 as "1E+07";
// 0.0001 stays fixed and 0.00001 becomes "1E-05".
std::string generalDigits(Digits d, int precision, const Culture& c) {
    if (!d.finite) return d.special;
    if (d.digits.empty()) return "0";
    int exponent = d.point - 1;
    std::string out = d.negative ? "-" : "";
    if (exponent >= precision || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out.append(c.decimalSeparator);
            out.append(d.digits, 1, std::string::npos);
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + buf;
    }
    // Counts exactly the digits right of the point, so writeDigits() has nothing left to round.
    // The sign is passed as false because it is already in out.
    int frac = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return out + writeDigits(Digits{false, d.digits, d.point, true, {}}, 1, 0, frac, false, c);
}

struct Pattern {
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool group = false;
    bool valid = false;
};

// Reduces a pattern to digit counts: "0.0#" gives minInt 1, minFrac 1 and maxFrac 2. A '#' before
// the point adds nothing to minInt. A second point or an unknown character returns a Pattern whose
// valid is still false.
Pattern parsePattern(std::string_view p) {
    Pattern pat;
    bool inFrac = false, sawDigit = false;
    for (char ch : p) {
        if (ch == '.') {
            if (inFrac) return {};
            inFrac = true;
        } else if (ch == '0') {
            sawDigit = true;
            if (inFrac) {
                ++pat.minFrac;
                ++pat.maxFrac;
            } else {
                ++pat.minInt;
            }
        } else if (ch == '#') {
            sawDigit = true;
            if (inFrac) ++pat.maxFrac;
        } else if (ch == ',') {
            if (!inFrac) pat.group = true;
        } else {
            return {};
        }
    }
    // '#' fractional digits after a '0' keep the '0's as the minimum.
    pat.valid = sawDigit;
    return pat;
}

// Reads the number after the letter: "F2" gives 2, and "F" alone gives the fallback. Returns -1
// for a non-digit or a value above 99; testing inside the loop also keeps n from overflowing. The
// caller must have ruled out an empty spec.
int standardPrecision(std::string_view spec, int fallback) {
    if (spec.size() == 1) return fallback;
    int n = 0;
    for (std::size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return -1;
        n = n * 10 + (spec[i] - '0');
        if (n > 99) return -1;
    }
    return n;
}

// A letter whose suffix is not a number falls through to the pattern parser, which rejects
// letters, so "Fx" ends in the warning and the general format.
std::string formatReal(double v, int significant, std::string_view spec, const Culture& c) {
    Digits d = toDigits(v, significant);
    if (spec.empty()) return generalDigits(d, significant, c);
    char kind = spec[0];
    if (kind == 'F' || kind == 'f') {
        int dec = standardPrecision(spec, 2);
        if (dec >= 0) {
            dec = std::min(dec, 15);
            return writeDigits(d, 1, dec, dec, false, c);
        }
    } else if (kind == 'G' || kind == 'g') {
        int prec = standardPrecision(spec, significant);
        if (prec >= 0) {
            if (prec == 0 || prec > significant) prec = significant;
            // Rounds again from v instead of from d, so that "G3" does not round digits that were
            // already rounded once.
            return generalDigits(toDigits(v, prec), prec, c);
        }
    }
    Pattern pat = parsePattern(spec);
    if (pat.valid) return writeDigits(d, pat.minInt, pat.minFrac, pat.maxFrac, pat.group, c);
    Log::warning("Unknown number format \"" + std::string(spec) + "\"");
    return generalDigits(d, significant, c);
}

}  // namespace

std::string FormatArg::format(std::string_view spec, const Culture& c) const {
    if (const auto* i = std::get_if<long long>(&value_)) {
        if (spec.empty()) return NumberFormat::integer(*i);
        if ((spec[0] == 'D' || spec[0] == 'd') && standardPrecision(spec, 0) >= 0) {
            // Adding 1 before negating keeps the smallest long long from overflowing: -5 becomes
            // -(-4) + 1 = 5.
            std::string s = std::to_string(*i < 0 ? -(*i + 1) + 1ULL : static_cast<unsigned long long>(*i));
            std::size_t width = static_cast<std::size_t>(standardPrecision(spec, 0));
            while (s.size() < width) s.insert(s.begin(), '0');
            // The sign goes on after the zero padding and does not count towards the width, so
            // "D3" writes -7 as "-007".
            return (*i < 0 ? "-" : "") + s;
        }
        return formatReal(static_cast<double>(*i), 15, spec, c);
    }
    if (const auto* f = std::get_if<float>(&value_)) return formatReal(*f, 7, spec, c);
    if (const auto* d = std::get_if<double>(&value_)) return formatReal(*d, 15, spec, c);
    return std::get<std::string>(value_);
}

std::string NumberFormat::fixed(double v, int decimals, const Culture& c) {
    decimals = std::clamp(decimals, 0, 15);
    return writeDigits(toDigits(v, 15), 1, decimals, decimals, false, c);
}

// The float overload stops at 7 digits on purpose: at 15, 2.675f would read 2.67499995231628 and
// give "2.67" instead of "2.68".
std::string NumberFormat::fixed(float v, int decimals, const Culture& c) {
    decimals = std::clamp(decimals, 0, 15);
    return writeDigits(toDigits(v, 7), 1, decimals, decimals, false, c);
}

std::string NumberFormat::general(float v, const Culture& c) { return generalDigits(toDigits(v, 7), 7, c); }
std::string NumberFormat::general(double v, const Culture& c) { return generalDigits(toDigits(v, 15), 15, c); }
std::string NumberFormat::integer(long long v) { return std::to_string(v); }

std::string NumberFormat::custom(double v, std::string_view pattern, const Culture& c) {
    return formatReal(v, 15, pattern, c);
}
std::string NumberFormat::custom(float v, std::string_view pattern, const Culture& c) {
    return formatReal(v, 7, pattern, c);
}

std::string NumberFormat::composite(std::string_view pattern, std::initializer_list<FormatArg> args,
                                    const Culture& c) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        char ch = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as the text "{0}".
        if (ch == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (ch == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            Log::warning("Unclosed placeholder in format \"" + std::string(pattern) + "\"");
            out.append(pattern.substr(i));
            break;
        }
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is split off before the comma is looked for, so the comma in "{0:0,0}" belongs
        // to the pattern and is not taken for a width.
        if (auto colon = body.find(':'); colon != std::string_view::npos) {
            spec = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int width = 0;
        bool widthOk = true;
        if (auto comma = body.find(','); comma != std::string_view::npos) {
            std::string w(body.substr(comma + 1));
            char* end = nullptr;
            long wv = std::strtol(w.c_str(), &end, 10);
            // The whole text after the comma must parse. The limits keep the padding below 1000
            // characters.
            widthOk = !w.empty() && end && *end == 0 && wv > -1000 && wv < 1000;
            width = static_cast<int>(wv);
            body = body.substr(0, comma);
        }
        std::size_t index = 0;
        // At most three digits are accepted, so the index cannot overflow.
        bool ok = widthOk && !body.empty() && body.size() < 4;
        for (char d : body) {
            if (d < '0' || d > '9') ok = false;
            else index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (!ok || index >= args.size()) {
            Log::warning("Format \"" + std::string(pattern) + "\" has a placeholder without its argument");
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = (args.begin() + index)->format(spec, c);
        // A positive width pads on the left and a negative one on the right: 42 in "{0,5}" gets
        // three spaces in front. A longer text is not cut.
        std::size_t pad = static_cast<std::size_t>(std::abs(width));
        if (text.size() < pad) {
            std::string fill(pad - text.size(), ' ');
            text = width > 0 ? fill + text : text + fill;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace pf
