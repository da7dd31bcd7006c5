#pragma once
// A picture on an interface element: a sprite id the scene chooses (the window
// backend knows how to draw each id), a colour with alpha, and a fill amount
// that reveals only part of it. Needs a RectArea on the same object.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

/// The edge the fill grows from.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Image : public ComponentOf<Image> {
public:
    std::string sprite;  ///< empty: a plain rectangle of the colour
    Color color = Color::white();
    FillDirection fillDirection = FillDirection::LeftToRight;
    /// Whether the element catches the pointer. A caught pointer reaches
    /// nothing drawn under it, so a full-screen raycast image blocks input.
    bool raycastTarget = true;

    Image() = default;
    explicit Image(std::string spriteId, Color c = Color::white()) : sprite(std::move(spriteId)), color(c) {}

    /// 0..1, the revealed part (1 shows all of it). Values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }

private:
    float fillAmount_ = 1;
};

}  // namespace pf
