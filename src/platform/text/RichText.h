#pragma once
// Rich text: the tags <color=name|#hex>, <size=N>, <wave> and <bounce> with
// their closing tags split a text into spans of one style. Tags nest; a tag
// that is never closed runs to the end; a closing tag without its opening tag
// is dropped; anything else in angle brackets is ordinary text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

/// A stretch of text of one style. Unset colour and size mean "the text's own".
struct RichSpan {
    std::string text;  ///< UTF-8, tags removed, line breaks kept
    std::optional<Color> color;
    std::optional<float> size;  ///< font size in interface units
    bool wave = false;
    bool bounce = false;
};

class RichText {
public:
    /// Splits the text into spans; the base size resolves <size=N%>.
    /// Adjacent spans of the same style are merged.
    static std::vector<RichSpan> parse(std::string_view text, float baseSize);
    /// The text with every recognised tag removed.
    static std::string stripTags(std::string_view text);
    /// "red", "purple", "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (quotes allowed).
    static std::optional<Color> parseColor(std::string_view value);
};

}  // namespace pf
