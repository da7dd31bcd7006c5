#pragma once
// The text component: plain or rich text drawn in the element's RectArea.
// Layout and preferred width are measured with the real fonts (FontChain) and
// cached until the text, its style or the box changes.
#include <string>

#include "platform/Component.h"
#include "platform/text/TextLayout.h"

namespace pf {

class Text : public ComponentOf<Text> {
public:
    float fontSize = 36;  ///< interface units
    Color color = Color::white();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool richText = true;
    /// Break lines to fit the RectArea's width.
    bool wordWrap = false;
    /// Texts let the pointer through unless asked otherwise.
    bool raycastTarget = false;

    Text() = default;
    explicit Text(std::string content, float size = 36) : fontSize(size), text_(std::move(content)) {}
    Text(const Text& o);

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    /// Width the current content needs without wrapping (the widest line), in
    /// interface units. Tags are not counted; <size> is.
    float preferredWidth() const;
    /// Height of the laid-out content at the current box width.
    float preferredHeight() const;
    /// The content laid out in the RectArea's box (or unbounded without one).
    const TextLayout& layout() const;
    /// The text's style as the layouter takes it.
    TextStyle style() const;

private:
    std::string text_;
    // Caches, rebuilt when their inputs differ.
    mutable std::string layoutText_, widthText_;
    mutable TextStyle layoutStyle_, widthStyle_;
    mutable float layoutBoxW_ = -1, layoutBoxH_ = -1;
    mutable bool layoutValid_ = false, widthValid_ = false;
    mutable TextLayout layout_;
    mutable float width_ = 0;
};

}  // namespace pf
