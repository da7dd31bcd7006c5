#include "game/state/FormatNumbers.h"

#include <array>
#include <cmath>

#include "platform/text/NumberFormat.h"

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

}  // namespace

std::string FormatNumbers::FormatPoints(double gold) {
    // A corrupted amount must not pick a row before the table.
    if (std::isnan(gold)) return "0";
    if (gold < 1000000) {
        if (std::isinf(gold)) return "-\u221E";
        return pf::NumberFormat::custom(gold, "0");
    }
    std::size_t row = 0;
    for (std::size_t i = 0; i < kSuffixes.size(); ++i)
        if (gold >= kSuffixes[i].threshold) row = i;
    double quotient = gold / kSuffixes[row].threshold;
    std::string number = std::isinf(quotient) ? std::string("\u221E") : pf::NumberFormat::custom(quotient, "0.##");
    return number + kSuffixes[row].text;
}
