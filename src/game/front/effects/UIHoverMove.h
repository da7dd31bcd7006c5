#pragma once
// Lifts its element by 8 units while the pointer is over it (desktop
// configuration) and tells the tree's view when the pointer is over a menu button.
#include "game/front/effects/HoverTween.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class UIHoverMove : public pf::ComponentOf<UIHoverMove> {
public:
#define GS_OWNER_UIHoverMove GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_UIHoverMove

    pf::Vec3 originalPosition{0, 0, 0};
    float moveAmount = 8.0f;
    float moveDuration = 0.1f;
    bool doTheAnim = false;
    bool isMenuButtons = false;
    /// The run button keeps the height it had when it was enabled.
    bool isDelvmoorBtn = false;

    void onCreate() override;
    void onEnable() override;
    void onPointerEnter(const pf::PointerEvent&) override;
    void onPointerExit(const pf::PointerEvent&) override;

private:
    void MoveTo(pf::Vec3 target);
    pf::RoutineHandle running_;
    effects::HoverTween tween_;
};
