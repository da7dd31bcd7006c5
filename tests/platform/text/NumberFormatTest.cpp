/*
 * Checks the text made from numbers against tables of expected strings, with English standing for
 * the decimal point and German for the comma. Most calls pass the culture explicitly, so they do
 * not depend on the process-wide current culture; the one test that changes that culture resets it
 * before it ends. The fixed, general and custom forms are tested first, and the composite form
 * then puts such texts into a sentence. Problems in a composite format are read back from the
 * shared log.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"

namespace {

using pf::Culture;
using pf::CultureId;
using pf::NumberFormat;

const Culture& en() { return Culture::get(CultureId::English); }
const Culture& de() { return Culture::get(CultureId::German); }

TEST(CultureTest, EachLanguageHasItsDecimalSeparator) {
    struct Row {
        CultureId id;
        const char* sep;
    };
    const Row rows[] = {
        {CultureId::English, "."},   {CultureId::French, ","},  {CultureId::Italian, ","},
        {CultureId::German, ","},    {CultureId::Spanish, ","}, {CultureId::Japanese, "."},
        {CultureId::Korean, "."},    {CultureId::Polish, ","},  {CultureId::Portuguese, ","},
        {CultureId::Russian, ","},   {CultureId::SimplifiedChinese, "."},
    };
    for (const Row& r : rows) EXPECT_EQ(Culture::get(r.id).decimalSeparator, r.sep) << Culture::get(r.id).language;
}

TEST(CultureTest, DeviceCultureComesFromTheLocaleName) {
    struct Row {
        const char* locale;
        CultureId id;
    };
    // The language part alone decides, with either separator after it: fr-CA gives French although
    // the region is Canada. A language without a culture, such as nl, falls back to Invariant, as
    // do C, POSIX and an empty name.
    const Row rows[] = {
        {"de_DE.UTF-8", CultureId::German}, {"pt_BR", CultureId::Portuguese}, {"fr-CA", CultureId::French},
        {"zh_CN.UTF-8", CultureId::SimplifiedChinese}, {"en_US.UTF-8", CultureId::English},
        {"C.UTF-8", CultureId::Invariant}, {"POSIX", CultureId::Invariant}, {"", CultureId::Invariant},
        {"nl_NL.UTF-8", CultureId::Invariant},
    };
    for (const Row& r : rows) EXPECT_EQ(Culture::fromLocale(r.locale).id, r.id) << r.locale;

    // With no culture argument, fixed uses the current one. The reset below keeps Russian commas
    // out of later tests in the same process.
    Culture::setCurrent(CultureId::Russian);
    EXPECT_EQ(NumberFormat::fixed(1.5f, 2), "1,50");
    Culture::resetCurrent();
}

TEST(NumberFormatTest, FixedPointInPointAndCommaCultures) {
    struct Row {
        double value;
        int decimals;
        const char* point;
        const char* comma;
    };
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3 and 0.125 gives 0.13. A negative
    // value that rounds to zero loses its sign, so -0.001 gives 0.00. Thousands are not grouped.
    const Row rows[] = {
        {3.14159, 2, "3.14", "3,14"},   {15.0, 2, "15.00", "15,00"},   {14.166666, 2, "14.17", "14,17"},
        {0.6, 1, "0.6", "0,6"},         {2.5, 0, "3", "3"},             {-2.5, 0, "-3", "-3"},
        {0.125, 2, "0.13", "0,13"},     {1234567.891, 3, "1234567.891", "1234567,891"},
        {-0.001, 2, "0.00", "0,00"},    {0.0, 0, "0", "0"},            {999.999, 2, "1000.00", "1000,00"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NumberFormat::fixed(r.value, r.decimals, en()), r.point) << r.value;
        EXPECT_EQ(NumberFormat::fixed(r.value, r.decimals, de()), r.comma) << r.value;
    }
    // A float is rounded from the 7 digits it carries: 2.675f is 2.67499995...
    EXPECT_EQ(NumberFormat::fixed(2.675f, 2, en()), "2.68");
    // The nearest float to 0.38 lies slightly below it, and the rounding must still give 0,38.
    EXPECT_EQ(NumberFormat::fixed(0.38f, 2, de()), "0,38");
    EXPECT_EQ(NumberFormat::fixed(1.1f, 2, en()), "1.10");
}

TEST(NumberFormatTest, GeneralFormatHasNoTrailingZeros) {
    struct Row {
        float value;
        const char* text;
    };
    // Large and tiny values switch to an exponent: 1.0e7 becomes 1E+07 and 0.00001 becomes 1E-05,
    // while 0.0001 is still written out. The float sum 0.1f + 0.2f must not show its rounding
    // error.
    const Row rows[] = {
        {7.5f, "7.5"}, {3.15f, "3.15"}, {0.1f + 0.2f, "0.3"}, {40.0f, "40"}, {0.0f, "0"},
        {-0.7f, "-0.7"}, {0.015f * 100 * 5, "7.5"}, {1.0e7f, "1E+07"}, {0.00001f, "1E-05"}, {0.0001f, "0.0001"},
        {123456.7f, "123456.7"},
    };
    for (const Row& r : rows) EXPECT_EQ(NumberFormat::general(r.value, en()), r.text) << r.value;
    EXPECT_EQ(NumberFormat::general(0.6f, de()), "0,6");
    // As a double the sum is 0.30000000000000004; the last digits must be rounded away here too.
    EXPECT_EQ(NumberFormat::general(0.1 + 0.2, en()), "0.3");
}

TEST(NumberFormatTest, CustomPatterns) {
    struct Row {
        double value;
        const char* pattern;
        const char* text;
    };
    // A 0 in the pattern forces a digit and a # shows one only if needed, so 7 with 00 gives 07
    // and 0.5 with #.## gives .5 without a leading zero. Extra whole digits are kept: 123 with 00
    // stays 123. The double 1.005 lies just under the half, yet rounds up to 1.01.
    const Row rows[] = {
        {7, "00", "07"},           {123, "00", "123"},        {3.456, "0.##", "3.46"},
        {3.0, "0.##", "3"},        {3.5, "0.##", "3.5"},       {999999.6, "0", "1000000"},
        {1.005, "0.00", "1.01"},   {0.5, "#.##", ".5"},
    };
    for (const Row& r : rows) EXPECT_EQ(NumberFormat::custom(r.value, r.pattern, en()), r.text) << r.pattern;
    EXPECT_EQ(NumberFormat::custom(1.5, "0.##", de()), "1,5");
}

TEST(NumberFormatTest, CompositeFormats) {
    // The log is shared, so it is emptied first; the entry counts below then cover only this test.
    pf::Log::clear();
    pf::Log::setQuiet(true);
    EXPECT_EQ(NumberFormat::composite("Purchased: {0}/{1}", {3, 10}, en()), "Purchased: 3/10");
    EXPECT_EQ(NumberFormat::composite("+{0}%XP", {0.015f * 100 * 5}, de()), "+7,5%XP");
    // The part after the colon is a format for that argument: 00 pads 7 to 07, and F2 below means
    // two fixed decimals.
    EXPECT_EQ(NumberFormat::composite("{0}:{1:00}", {4, 7}, en()), "4:07");
    EXPECT_EQ(NumberFormat::composite("{0:F2}s", {0.38f}, de()), "0,38s");
    EXPECT_EQ(NumberFormat::composite("{1} {0} {1}", {"a", std::string("b")}, en()), "b a b");
    // Doubled braces come out as single ones and are not taken for a placeholder.
    EXPECT_EQ(NumberFormat::composite("{{0}} {0}", {1.5}, en()), "{0} 1.5");
    EXPECT_EQ(pf::Log::entries().size(), 0u);

    // A missing argument stays as written and is logged, never thrown.
    EXPECT_EQ(NumberFormat::composite("{0} and {2}", {1}, en()), "1 and {2}");
    EXPECT_EQ(NumberFormat::composite("open {0", {1}, en()), "open {0");
    // One entry comes from the missing argument 2 and one from the placeholder that is never
    // closed.
    EXPECT_EQ(pf::Log::entries().size(), 2u);
}

}  // namespace
