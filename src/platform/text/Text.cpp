/*
 * Answers size and layout questions about a text component by passing its content and style to
 * TextLayouter and keeping the last result. Each query compares the current inputs with those
 * stored beside the cache, so public fields can be changed directly without any invalidation call.
 * Width and layout have separate caches.
 */
#include "platform/text/Text.h"

#include "platform/SceneObject.h"
#include "platform/ui/RectArea.h"

namespace pf {
namespace {
// Compares exactly, floats included; a TextStyle field missing here could change without the
// caches being rebuilt.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
           a.richText == b.richText && a.wordWrap == b.wordWrap;
}
}  // namespace

// The caches are left out, so a copy starts with both marked invalid and measures for itself on
// first use.
Text::Text(const Text& o)
    : ComponentOf<Text>(o),
      fontSize(o.fontSize),
      color(o.color),
      hAlign(o.hAlign),
      vAlign(o.vAlign),
      richText(o.richText),
      wordWrap(o.wordWrap),
      raycastTarget(o.raycastTarget),
      text_(o.text_) {}

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.hAlign = hAlign;
    s.vAlign = vAlign;
    s.richText = richText;
    s.wordWrap = wordWrap;
    return s;
}

float Text::preferredWidth() const {
    TextStyle s = style();
    // Wrapping is switched off in the key too, so toggling wordWrap alone does not force a new
    // measurement.
    s.wordWrap = false;
    if (!widthValid_ || widthText_ != text_ || !sameStyle(widthStyle_, s)) {
        width_ = TextLayouter::preferredWidth(text_, s);
        widthText_ = text_;
        widthStyle_ = s;
        widthValid_ = true;
    }
    return width_;
}

const TextLayout& Text::layout() const {
    TextStyle s = style();
    const RectArea* r = object().getComponent<RectArea>();
    // Without a RectArea the box is 0 x 0, which the layouter takes as no wrap width and no
    // vertical alignment.
    Vec2 box = r ? r->size() : Vec2{};
    if (!layoutValid_ || layoutText_ != text_ || !sameStyle(layoutStyle_, s) || layoutBoxW_ != box.x ||
        layoutBoxH_ != box.y) {
        layout_ = TextLayouter::layout(text_, s, box.x, box.y);
        layoutText_ = text_;
        layoutStyle_ = s;
        layoutBoxW_ = box.x;
        layoutBoxH_ = box.y;
        layoutValid_ = true;
    }
    // The reference points at the cache, so a later call that rebuilds the layout overwrites what
    // the caller holds.
    return layout_;
}

float Text::preferredHeight() const { return layout().height; }

}  // namespace pf
