/*
 * Records a resting position, then tweens to a point above it on pointer enter and back on exit.
 * The doTheAnim flag controls the movement only; the hover flag for menu buttons is kept either
 * way.
 */
#include "game/front/effects/UIHoverMove.h"

#include "game/front/effects/HoverTween.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"

void UIHoverMove::onCreate() {
    moveAmount = 8.0f;
    moveDuration = 0.1f;
}

void UIHoverMove::onEnable() { originalPosition = object().localPosition(); }

void UIHoverMove::onPointerEnter(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile) return;
    if (isMenuButtons) {
        if (!isDelvmoorBtn) {
            const pf::Vec3 p = object().localPosition();
            // The resting height is fixed at 0, so entering again halfway down, at 5, aims for 8
            // and not 13.
            originalPosition = {p.x, 0, p.z};
        }
        isHoveringBtn = true;
    }
    if (doTheAnim) MoveTo(originalPosition + pf::Vec3{0, moveAmount, 0});
}

void UIHoverMove::onPointerExit(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile) return;
    isHoveringBtn = false;
    if (doTheAnim) MoveTo(originalPosition);
}

void UIHoverMove::MoveTo(pf::Vec3 target) {
    // Two tweens running at once would both write the position.
    stopRoutine(running_);
    running_ = startRoutine(tween_.Run(&object(), effects::TweenKind::LocalPosition, target, moveDuration));
}
