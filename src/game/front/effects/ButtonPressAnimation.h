#pragma once
// A pressed element shrinks to 0.8 of its size until the press ends (every device).
#include "platform/Component.h"
#include "platform/Math.h"

class ButtonPressAnimation : public pf::ComponentOf<ButtonPressAnimation> {
public:
    pf::Vec3 originalScale{1, 1, 1};
    pf::Vec3 pressedScale{0.8f, 0.8f, 0.8f};

    void onEnable() override;
    void onPointerDown(const pf::PointerEvent&) override;
    void onPointerUp(const pf::PointerEvent&) override;
};
