/*
 * Parses marked-up strings into spans and compares each span's text, colour, size and animation
 * flags with a written-out list. The checks go through one helper, which parses with a base size
 * of 40, while colour values and tag stripping are tested by direct calls.
 */
#include <gtest/gtest.h>

#include "platform/text/RichText.h"

namespace {

using pf::Color;
using pf::RichSpan;
using pf::RichText;

// An empty colour or size means that no such tag is in force for the span, not that it has a
// default value.
struct Expected {
    Expected(std::string t, std::optional<Color> c = {}, std::optional<float> s = {}, bool w = false, bool b = false)
        : text(std::move(t)), color(c), size(s), wave(w), bounce(b) {}
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool wave;
    bool bounce;
};

void expectSpans(const char* input, const std::vector<Expected>& want) {
    auto got = RichText::parse(input, 40);
    // A wrong count returns here, before the loop could index past the end of the result. It
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << input;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << input << " #" << i;
        EXPECT_EQ(got[i].color, want[i].color) << input << " #" << i;
        EXPECT_EQ(got[i].size, want[i].size) << input << " #" << i;
        EXPECT_EQ(got[i].wave, want[i].wave) << input << " #" << i;
        EXPECT_EQ(got[i].bounce, want[i].bounce) << input << " #" << i;
    }
}

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(RichTextTest, NestedTagsStackAndUnwind) {
    // Closing the inner colour brings back red, not the default, and the size stays 23 until its
    // own closing tag.
    expectSpans("a<color=red>b<size=23>c<color=#00FF00>d</color>e</size>f</color>g",
                {{"a"}, {"b", kRed}, {"c", kRed, 23.0f}, {"d", kGreen, 23.0f}, {"e", kRed, 23.0f}, {"f", kRed}, {"g"}});
    expectSpans("<wave>up <bounce>hop</bounce></wave> still",
                {{"up ", {}, {}, true}, {"hop", {}, {}, true, true}, {" still"}});
}

TEST(RichTextTest, UnclosedTagsRunToTheEnd) {
    expectSpans("x<color=purple>y\nz", {{"x"}, {"y\nz", Color{0.627f, 0.125f, 0.941f, 1}}});
    // The percentage is taken from the base size: 50% of 40 is 20. The later wave tag adds to the
    // open size and does not end it.
    expectSpans("<size=50%>half<wave>moving", {{"half", {}, 20.0f}, {"moving", {}, 20.0f, true}});
}

TEST(RichTextTest, StrayAndUnknownTagsAreHandledAsText) {
    // A closing tag without its opening tag is dropped; other angle brackets stay.
    expectSpans("a</color>b", {{"ab"}});
    expectSpans("<b>bold</b> 3 < 4 > 2", {{"<b>bold</b> 3 < 4 > 2"}});
    // A known tag with a value that cannot be read is kept as text, and so is a wave tag that is
    // given a value.
    expectSpans("<color=nosuch>x", {{"<color=nosuch>x"}});
    expectSpans("<size=>x<wave=1>", {{"<size=>x<wave=1>"}});
    EXPECT_EQ(RichText::stripTags("<color=\"red\">5</color>% <size=23>more"), "5% more");
}

TEST(RichTextTest, ColourValues) {
    struct Row {
        const char* value;
        std::optional<Color> color;
    };
    // Three digits are short for six, so #F00 equals #FF0000, and eight digits end with alpha: 80
    // is 128 of 255. Quotes and letter case do not matter. Five digits, a non-hex digit or an
    // empty value give no colour.
    const Row rows[] = {
        {"#F00", kRed},
        {"#ff000080", Color{1, 0, 0, 128 / 255.0f}},
        {"#00FF00", kGreen},
        {"\"red\"", kRed},
        {"RED", kRed},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(RichText::parseColor(r.value), r.color) << r.value;
}

}  // namespace
