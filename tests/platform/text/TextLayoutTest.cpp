/*
 * Measures and lays out text with the real fonts, then checks widths, line breaks, alignment and
 * character offsets. Marked-up text becomes lines, and each line holds runs that share a font and
 * a style. Expected widths are mostly measured with the same layouter, not written as pixel
 * numbers. The font chain is one shared instance, so the test that replaces its files puts the
 * usual ones back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/text/FontChain.h"
#include "platform/text/Text.h"
#include "platform/text/TextAnimation.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RectArea.h"
#include "support/TestEnv.h"

namespace {

using pf::TextLayouter;
using pf::TextStyle;

TextStyle style(float size = 36) {
    TextStyle s;
    s.fontSize = size;
    return s;
}

TEST(FontChainTest, LatinFromDejaVuCjkFromWenQuanYi) {
    auto& chain = pf::FontChain::instance();
    ASSERT_TRUE(chain.available());
    // The indices below are positions in this chain, so the count is settled first. Index 0 covers
    // Latin and Cyrillic, and index 1 takes the characters that the first font lacks.
    ASSERT_EQ(chain.fontCount(), 2);
    EXPECT_EQ(chain.fontFor(U'a'), 0);
    EXPECT_EQ(chain.fontFor(U'Ё'), 0);
    EXPECT_EQ(chain.fontFor(U'ł'), 0);
    EXPECT_EQ(chain.fontFor(U'你'), 1);
    EXPECT_EQ(chain.fontFor(U'ア'), 1);
    EXPECT_EQ(chain.fontFor(U'한'), 1);
    EXPECT_NE(chain.font(1, 24), nullptr);
}

TEST(TextMeasureTest, PreferredWidthGrowsWithTheTextAndSize) {
    // Each string extends the one before it, and starting from 0 makes the first one prove a
    // positive width.
    float prev = 0;
    for (const char* t : {"M", "Mi", "Mine", "Mine faster", "Mine faster and deeper"}) {
        float w = TextLayouter::preferredWidth(t, style());
        EXPECT_GT(w, prev) << t;
        prev = w;
    }
    float small = TextLayouter::preferredWidth("Upgrade", style(20));
    float big = TextLayouter::preferredWidth("Upgrade", style(40));
    EXPECT_NEAR(big / small, 2.0f, 0.15f);
    // The widest line counts; tags do not, <size> does.
    EXPECT_FLOAT_EQ(TextLayouter::preferredWidth("ab\nabcd\na", style()),
                    TextLayouter::preferredWidth("abcd", style()));
    EXPECT_FLOAT_EQ(TextLayouter::preferredWidth("<color=red>abcd</color>", style()),
                    TextLayouter::preferredWidth("abcd", style()));
    // 72 is twice the default 36, so the width should about double; 1.8 leaves room for rounding.
    // The unclosed tag applies to the end of the text.
    EXPECT_GT(TextLayouter::preferredWidth("<size=72>abcd", style()), TextLayouter::preferredWidth("abcd", style()) * 1.8f);
}

TEST(TextMeasureTest, ScriptsMeasureDifferently) {
    float latin = TextLayouter::preferredWidth("abcd", style());
    float cjk = TextLayouter::preferredWidth("你好世界", style());
    float kana = TextLayouter::preferredWidth("ありがと", style());
    EXPECT_GT(cjk, latin * 1.3f);  // ideographs are a full em each
    // Four characters of one em at size 36 make 144.
    EXPECT_NEAR(cjk, 4 * 36.0f, 8.0f);
    EXPECT_NEAR(kana, cjk, 12.0f);

    // Mixed text splits into runs by font.
    pf::TextLayout l = TextLayouter::layout("Lv 你好 up", style(), 0, 0);
    ASSERT_EQ(l.lines.size(), 1u);
    // The three runs are Latin, Chinese and Latin. The spaces belong to the Latin runs, which is
    // why the middle text is exactly the two ideographs.
    ASSERT_EQ(l.lines[0].runs.size(), 3u);
    EXPECT_EQ(l.lines[0].runs[0].font, 0);
    EXPECT_EQ(l.lines[0].runs[1].font, 1);
    EXPECT_EQ(l.lines[0].runs[1].text, "你好");
    EXPECT_EQ(l.lines[0].runs[2].font, 0);
    EXPECT_GT(l.lines[0].runs[1].x, l.lines[0].runs[0].x);
}

TEST(TextMeasureTest, WordWrapKeepsLinesInsideTheBox) {
    TextStyle s = style(30);
    s.wordWrap = true;
    const char* text = "Every lightning beam has a chance to spawn sparks.\nEach spark deals damage";
    pf::TextLayout l = TextLayouter::layout(text, s, 300, 0);
    ASSERT_GE(l.lines.size(), 4u);
    for (auto& line : l.lines) EXPECT_LE(line.width, 300.0f);
    // Line positions are measured down from the top, so the second line starts where the first one
    // ends.
    EXPECT_FLOAT_EQ(l.lines[1].y, l.lines[0].height);
    // Without wrapping there is one line per line break.
    s.wordWrap = false;
    // The width of 300 is still passed but no longer breaks lines; only the newline does.
    EXPECT_EQ(TextLayouter::layout(text, s, 300, 0).lines.size(), 2u);
    // CJK breaks between characters.
    s.wordWrap = true;
    pf::TextLayout c = TextLayouter::layout("每秒都有机会生成一个等离子球", s, 150, 0);
    // Fourteen characters of 30 units are 420 wide, and five fit into 150, so at least three lines
    // are needed.
    EXPECT_GE(c.lines.size(), 3u);
    for (auto& line : c.lines) EXPECT_LE(line.width, 150.0f);
}

TEST(TextMeasureTest, AlignmentAndStyledRuns) {
    TextStyle s = style(20);
    s.hAlign = pf::HAlign::Right;
    s.vAlign = pf::VAlign::Bottom;
    s.color = pf::Color::white();
    pf::TextLayout l = TextLayouter::layout("a<color=red>b</color><wave>c", s, 200, 100);
    ASSERT_EQ(l.lines.size(), 1u);
    auto& runs = l.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    // Right alignment puts the end of the last run, not its start, at the box width. In the same
    // way the bottom of the line meets the box height of 100.
    EXPECT_NEAR(runs.back().x + runs.back().width, 200.0f, 0.01f);
    EXPECT_NEAR(l.lines[0].y + l.lines[0].height, 100.0f, 0.01f);
    EXPECT_EQ(runs[1].color, pf::Color::red());
    EXPECT_TRUE(runs[2].wave);
    // Characters are counted over the whole text without the tags: a is 0, b is 1 and c is 2.
    EXPECT_EQ(runs[2].firstChar, 2);
}

// The lines of a layout as plain text, without the spaces at their ends.
std::vector<std::string> lineTexts(const pf::TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string t;
        // A line may be split into runs by font or style, so the pieces are joined again before
        // comparing.
        for (const auto& r : line.runs) t += r.text;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // A line left empty by the trimming is still added, so the result has one entry for each
        // line of the layout.
        out.push_back(t);
    }
    return out;
}

TEST(LineBreakingTest, LinesBreakWhereTheUnicodeRulesAllow) {
    // Each text is wrapped in a box just wide enough for `fits` (a plain-text
    // prefix), so the break falls where a rule must choose.
    struct Case {
        const char* what;
        const char* text;
        const char* fits;
        std::vector<std::string> lines;
    };
    // In the first case eight characters fit and the full stop is the ninth. It may not start a
    // line, so the character before it moves down too, giving seven characters and then two. In
    // the Korean case the box ends inside the second word, so the line goes back to the space
    // before it.
    const Case cases[] = {
        {"a full stop does not start a line", "リセットされます。", "リセットされます",
         {"リセットされま", "す。"}},
        {"nor across a style change", "<color=red>リセットされます</color>。", "リセットされます",
         {"リセットされま", "す。"}},
        {"a closing bracket stays with its word", "「はい」を押す", "「はい", {"「は", "い」を", "押す"}},
        {"an opening bracket does not end a line", "押して「はい」", "押して「", {"押して", "「はい」"}},
        {"a small kana does not start a line", "ゲームをリセットします", "ゲームをリセ",
         {"ゲームをリ", "セットします"}},
        {"an ideographic comma stays behind", "每秒都有机会生成，一个等离子球", "每秒都有机会生成",
         {"每秒都有机会生", "成，一个等离子球"}},
        {"Korean breaks at spaces only", "게임이 처음부터 리셋됩니다", "게임이 처음부",
         {"게임이", "처음부터", "리셋됩니다"}},
        {"a number stays with the Korean word it counts", "골드 100개를 얻음", "골드 100",
         {"골드", "100개를", "얻음"}},
        {"Latin breaks at spaces", "Every lightning beam has a chance", "Every lightning beam",
         {"Every lightning beam", "has a chance"}},
        {"and after a hyphen", "a double-click here", "a double-cl", {"a double-", "click here"}},
        {"but not inside a range or a percentage", "spawn 3-5 sparks (50%)", "spawn 3-5 sparks (5",
         {"spawn 3-5 sparks", "(50%)"}},
    };
    TextStyle s = style(30);
    s.wordWrap = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The half unit of slack keeps rounding from pushing out the last character that should
        // fit.
        const float box = TextLayouter::preferredWidth(c.fits, s) + 0.5f;
        const pf::TextLayout l = TextLayouter::layout(c.text, s, box, 0);
        EXPECT_EQ(lineTexts(l), c.lines);
        for (const auto& line : l.lines) EXPECT_LE(line.width, box);
    }
}

TEST(LineBreakingTest, AWordLongerThanTheLineIsCutBetweenItsCharacters) {
    struct Case {
        const char* text;
        const char* fits;
    } const cases[] = {
        {"Supercalifragilistic", "Supercal"},
        {"리셋됩니다리셋됩니다", "리셋됩"},
        {"Lv. Übermäßigkeitsgrenze!", "Überm"},
    };
    TextStyle s = style(30);
    s.wordWrap = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float box = TextLayouter::preferredWidth(c.fits, s) + 0.5f;
        // These words do not fit even on a line of their own, so no permitted break helps and the
        // layout has to cut inside them.
        const pf::TextLayout l = TextLayouter::layout(c.text, s, box, 0);
        EXPECT_GE(l.lines.size(), 2u);
        std::string joined;
        // Used only in failure messages, where the bar shows the place of each cut.
        for (const std::string& t : lineTexts(l)) joined += (joined.empty() || t.empty() ? "" : "|") + t;
        for (const auto& line : l.lines) EXPECT_LE(line.width, box) << joined;
        // Nothing is lost or doubled, and the cut words keep their letters' order.
        std::string all;
        for (const std::string& t : lineTexts(l)) all += t;
        std::string expected = c.text;
        // lineTexts drops spaces at line ends, so spaces are removed from both sides and only the
        // other characters are compared.
        std::erase(expected, ' ');
        std::erase(all, ' ');
        EXPECT_EQ(all, expected) << joined;
    }
    // A single character wider than the box stays whole on its line.
    const pf::TextLayout narrow = TextLayouter::layout("W", s, 3, 0);
    // Each line has to take at least one character even when it overflows, or the layout could not
    // move forward.
    EXPECT_EQ(lineTexts(narrow), std::vector<std::string>{"W"});
    // A letter with a combining mark is one character.
    const pf::TextLayout marks = TextLayouter::layout("e\u0301e\u0301e\u0301", s,
                                                      TextLayouter::preferredWidth("e\u0301", s) + 0.5f, 0);
    // The box fits one accented letter. Each is two code points, and a cut between them would
    // leave the mark alone on the next line.
    EXPECT_EQ(lineTexts(marks), (std::vector<std::string>{"e\u0301", "e\u0301", "e\u0301"}));
}

TEST(LineBreakingTest, CharacterAnimationIndicesSurviveTheCuts) {
    TextStyle s = style(30);
    s.wordWrap = true;
    // The word runs across the end of the wave tag, so the cut has to work on text that is already
    // split into styled runs.
    const pf::TextLayout l = TextLayouter::layout("<wave>ab</wave>Supercalifragilistic", s,
                                                  TextLayouter::preferredWidth("abSuper", s) + 0.5f, 0);
    ASSERT_GE(l.lines.size(), 2u);
    // The second line's first run starts after every character of the first line.
    int before = 0;
    // The text has no spaces, so nothing is dropped at the break and the sum is the exact index of
    // the next character. Counting bytes would give the wrong index for text outside ASCII.
    for (const auto& r : l.lines[0].runs) before += static_cast<int>(pf::utf8::length(r.text));
    EXPECT_EQ(l.lines[1].runs.front().firstChar, before);
}

class TextComponentTest : public testenv::EngineTest {};

TEST_F(TextComponentTest, PreferredWidthFollowsTheCurrentContent) {
    auto& o = scene().create("UpgradeDesc_text");
    o.addComponent<pf::RectArea>(pf::Vec2{100, 67});
    auto& t = o.addComponent<pf::Text>("Short", 30.0f);
    float a = t.preferredWidth();
    // The component was measured with the short text already, so the next width must come from the
    // new content and not from an earlier result.
    t.setText("Quite a bit longer than that");
    float b = t.preferredWidth();
    EXPECT_GT(b, a * 2);
    t.wordWrap = true;
    EXPECT_GT(t.layout().lines.size(), 1u);  // wraps inside the 100-unit box
    EXPECT_FLOAT_EQ(t.preferredWidth(), b);  // the preferred width ignores wrapping
}

TEST(TextAnimationTest, WaveAndBounceMoveCharactersOverTime) {
    using pf::TextAnimation;
    using pf::TextEffect;
    EXPECT_EQ(TextAnimation::offset(TextEffect::None, 3, 1.0f, 40), (pf::Vec2{}));
    // The extremes start beyond any expected value, so the first sample replaces them.
    float maxWave = 0, minBounce = 1e9f, maxBounce = -1e9f;
    // Samples two seconds at 60 frames per second.
    for (int f = 0; f < 120; ++f) {
        float t = f / 60.0f;
        pf::Vec2 w = TextAnimation::offset(TextEffect::Wave, 0, t, 40);
        pf::Vec2 b = TextAnimation::offset(TextEffect::Bounce, 0, t, 40);
        EXPECT_EQ(w.x, 0);
        maxWave = std::max(maxWave, std::abs(w.y));
        minBounce = std::min(minBounce, b.y);
        maxBounce = std::max(maxBounce, b.y);
    }
    // The samples can miss the exact peak, hence the tolerance here and the factor 0.9 for the
    // bounce below.
    EXPECT_NEAR(maxWave, 40 * TextAnimation::kWaveAmplitude, 0.2f);
    EXPECT_GE(minBounce, 0.0f);  // a bounce never dips under the line
    EXPECT_GT(maxBounce, 40 * TextAnimation::kBounceAmplitude * 0.9f);
    // Neighbouring characters are out of phase.
    EXPECT_NE(TextAnimation::offset(TextEffect::Wave, 0, 0.3f, 40).y, TextAnimation::offset(TextEffect::Wave, 1, 0.3f, 40).y);
}

// Runs last in its own process (ctest), so swapping the fonts out is harmless.
TEST(FontFallbackTest, MissingFontsWarnOnceAndEstimate) {
    // The warning is counted below, so entries from earlier tests must be gone.
    pf::Log::clear();
    pf::Log::setQuiet(true);
    auto& chain = pf::FontChain::instance();
    chain.setFontFiles({"/nonexistent/font.ttf"});
    float a = TextLayouter::preferredWidth("abcd", style());
    float b = TextLayouter::preferredWidth("abcdefgh", style());
    float c = TextLayouter::preferredWidth("你好世界", style());
    // Asked after measuring: the widths above come from an estimate, which still grows with the
    // length and gives ideographs more room than Latin letters.
    EXPECT_FALSE(chain.available());
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, a);
    // Three texts were measured, but the missing file is reported only once.
    EXPECT_EQ(pf::Log::count("could not be opened"), 1);
    // Shows that the chain recovers when it is given usable files after a failure.
    chain.setFontFiles({pf::FontChain::kDejaVuSans, pf::FontChain::kWenQuanYi});
    EXPECT_TRUE(chain.available());
}

}  // namespace
