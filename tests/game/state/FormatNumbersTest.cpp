#include "game/state/FormatNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"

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
    FormatPointsTest() { pf::Culture::setCurrent(pf::CultureId::English); }
    ~FormatPointsTest() override { pf::Culture::resetCurrent(); }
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

// A process locale whose numbers use a decimal comma, whatever locales the
// machine has installed.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

// Sets the process's locale (the C++ global one, the C one where the machine
// has it, and LC_ALL for what reads the environment) and puts it all back.
class ProcessLocale {
public:
    ProcessLocale(const char* name, bool decimalComma)
        : oldGlobal_(decimalComma ? std::locale::global(std::locale(std::locale::classic(), new CommaPoint))
                                  : std::locale::global(std::locale::classic())) {
        if (const char* v = std::getenv("LC_ALL")) oldEnv_ = v;
        setenv("LC_ALL", name, 1);
        if (const char* c = std::setlocale(LC_ALL, nullptr)) oldC_ = c;
        std::setlocale(LC_ALL, name);  // stays "C" where the locale is not installed
        pf::Culture::resetCurrent();
    }
    ~ProcessLocale() {
        std::locale::global(oldGlobal_);
        std::setlocale(LC_ALL, oldC_.c_str());
        if (oldEnv_) setenv("LC_ALL", oldEnv_->c_str(), 1);
        else unsetenv("LC_ALL");
        pf::Culture::resetCurrent();
    }

private:
    std::locale oldGlobal_;
    std::optional<std::string> oldEnv_;
    std::string oldC_ = "C";
};

TEST(FormatPointsCultureTest, AmountsAndOtherNumbersShareTheDevicesCulture) {
    // The culture comes from the locale's name; the process's own number
    // conventions (its global locale, a locale that is not installed) play no part.
    struct Case {
        const char* locale;
        bool processComma;
        const char* points;  ///< FormatPoints(1.52e6)
        const char* fixed;   ///< NumberFormat::fixed(1.52, 2)
    } const cases[] = {
        {"de_DE.UTF-8", false, "1,52m", "1,52"},
        {"de_DE.UTF-8", true, "1,52m", "1,52"},
        {"ru_RU.UTF-8", false, "1,52m", "1,52"},
        {"en_US.UTF-8", true, "1.52m", "1.52"},
        {"ja_JP.UTF-8", true, "1.52m", "1.52"},
        {"C.UTF-8", true, "1.52m", "1.52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + (c.processComma ? ", process with a decimal comma" : ""));
        ProcessLocale locale(c.locale, c.processComma);
        EXPECT_EQ(FormatNumbers::FormatPoints(1.52e6), c.points);
        EXPECT_EQ(pf::NumberFormat::fixed(1.52, 2), c.fixed);
        EXPECT_EQ(FormatNumbers::FormatPoints(999999.4), "999999");
    }
    // A culture chosen in the game rules over the device's.
    ProcessLocale locale("de_DE.UTF-8", true);
    pf::Culture::setCurrent(pf::CultureId::English);
    EXPECT_EQ(FormatNumbers::FormatPoints(2.5e9), "2.5b");
    pf::Culture::setCurrent(pf::CultureId::French);
    EXPECT_EQ(FormatNumbers::FormatPoints(2.5e9), "2,5b");
}

}  // namespace
