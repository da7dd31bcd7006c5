#pragma once
// Lays a (rich) text out in lines of runs, measured with the font chain. The
// result is what the window backend rasterises: each run is one font, one
// size, one colour. Positions are in interface units from the top-left corner
// of the text's rectangle, x to the right and y downwards.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36;  ///< interface units (one unit draws as one pixel at scale 1)
    Color color = Color::white();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool richText = true;
    /// Break lines to fit the box width where the Unicode line breaking rules
    /// allow (see LineBreaks); a word wider than the box is cut between characters.
    bool wordWrap = false;
};

struct TextRun {
    std::string text;  ///< UTF-8, no line breaks
    int font = 0;      ///< index into FontChain
    int pixelSize = 36;
    float size = 36;  ///< exact size; pixelSize is it rounded
    Color color;
    float x = 0, y = 0;  ///< top-left of the run's glyph box
    float width = 0;
    float ascent = 0;
    bool wave = false;
    bool bounce = false;
    /// Index of the run's first character in the whole text (animation phase).
    int firstChar = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float y = 0;       ///< top of the line
    float width = 0;   ///< without trailing spaces
    float height = 0;  ///< line skip
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   ///< widest line
    float height = 0;  ///< sum of line heights
};

class TextLayouter {
public:
    /// Lays the text out in a box of boxWidth x boxHeight. Wrapping uses
    /// boxWidth (none when it is 0 or less); alignment places lines in the box.
    static TextLayout layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
    /// The width the text needs on one line per line break: the widest line.
    static float preferredWidth(std::string_view text, const TextStyle& style);
};

}  // namespace pf
