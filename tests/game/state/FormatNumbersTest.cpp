#include "game/state/FormatNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Case {
    double value;
    std::string expected;
};

std::string just(const char* digits, int zeros, const char* suffix = "") {
    return std::string(digits) + std::string(static_cast<std::size_t>(zeros), '0') + suffix;
}

// Just below a threshold (one representable step down).
double below(double threshold) { return std::nextafter(threshold, 0.0); }

class FormatPointsTest : public ::testing::Test {
protected:
    FormatPointsTest() { FormatNumbers::SetDecimalSeparator('.'); }
};

TEST_F(FormatPointsTest, EveryRangeAndBoundary) {
    const double kMax = std::numeric_limits<double>::max();
    const double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // whole numbers below a million
        {0, "0"},
        {0.494, "0"},
        {0.5, "1"},
        {2.5, "3"},
        {42.4, "42"},
        {999999.4, "999999"},
        {1e6 - 0.4, "1000000"},
        {below(1e6), "1000000"},
        // negative amounts are below a million
        {-5, "-5"},
        {-0.4, "0"},
        {-0.6, "-1"},
        {-5e6, "-5000000"},
        {-kMax, just("-179769313486232", 294)},
        {-kInf, "-\u221E"},
        // the first row
        {1e6, "1m"},
        {1.5e6, "1.5m"},
        {1.234567e6, "1.23m"},
        {1.005e6, "1.01m"},
        {1.999e6, "2m"},
        {1e9 - 1, "1000m"},
        // each threshold gives 1 with its suffix; one step below stays on the row before
        {1e9, "1b"},
        {below(1e9), "1000m"},
        {1e12, "1t"},
        {below(1e12), "1000b"},
        {1e15, "1qd"},
        {below(1e15), "1000t"},
        {1e18, "1qt"},
        {below(1e18), "1000qd"},
        {1e21, "1sx"},
        {below(1e21), "1000qt"},
        {1e24, "1sp"},
        {below(1e24), "1000sx"},
        {1e27, "1o"},
        {below(1e27), "1000sp"},
        {1e30, "1n"},
        {below(1e30), "1000o"},
        {1e33, "1d"},
        {below(1e33), "1000n"},
        {1e36, "1ud"},
        {below(1e36), "1000d"},
        {1e39, "1dd"},
        {below(1e39), "1000ud"},
        {1e42, "1td"},
        {below(1e42), "1000dd"},
        {1e45, "1qtc"},
        {below(1e45), "1000td"},
        {1e48, "1qd"},
        {below(1e48), "1000qtc"},
        {1e51, "1sc"},
        {below(1e51), "1000qd"},
        {1e54, "1sp"},
        {below(1e54), "1000sc"},
        {1e57, "1od"},
        {below(1e57), "1000sp"},
        {1e60, "1nd"},
        {below(1e60), "1000od"},
        {1e63, "1vt"},
        {below(1e63), "1000nd"},
        {1e66, "1ut"},
        {below(1e66), "1000vt"},
        {1e69, "1dt"},
        {below(1e69), "1000ut"},
        {1e72, "1tt"},
        {below(1e72), "1000dt"},
        {1e75, "1qtv"},
        {below(1e75), "1000tt"},
        {1e78, "1qvt"},
        {below(1e78), "1000qtv"},
        {1e81, "1svt"},
        {below(1e81), "1000qvt"},
        {1e84, "1stt"},
        {below(1e84), "1000svt"},
        {1e87, "1ovt"},
        {below(1e87), "1000stt"},
        {1e90, "1nvt"},
        {below(1e90), "1000ovt"},
        // the two suffixes that appear twice
        {2e15, "2qd"},
        {2e48, "2qd"},
        {2e24, "2sp"},
        {2e54, "2sp"},
        // decimals inside a row
        {123.45e33, "123.45d"},
        {7.1e42, "7.1td"},
        // the last row keeps growing
        {2.5e90, "2.5nvt"},
        {1e93, "1000nvt"},
        {2.5e93, "2500nvt"},
        {kMax, just("179769313486232", 204, "nvt")},
        {kInf, "\u221Envt"},
        // a corrupted amount
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {-std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumbers::FormatPoints(c.value), c.expected) << "value " << c.value;
}

TEST_F(FormatPointsTest, UsesTheSystemDecimalSeparator) {
    FormatNumbers::SetDecimalSeparator(',');
    EXPECT_EQ(FormatNumbers::FormatPoints(1.5e6), "1,5m");
    EXPECT_EQ(FormatNumbers::FormatPoints(2e6), "2m");
    EXPECT_EQ(FormatNumbers::FormatPoints(999999.4), "999999");
}

}  // namespace
