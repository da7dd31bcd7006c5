/*
 * Pointer events start a tween towards the enlarged or the resting scale, which is recorded when
 * the element is enabled. A resting scale of 1 grows to 1.08.
 */
#include "game/front/effects/HoverOverIncreaseSize.h"

#include "game/front/effects/HoverTween.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"

void HoverOverIncreaseSize::onCreate() {
    scaleMultiplier = 1.08f;
    scaleDuration = 0.1f;
}

void HoverOverIncreaseSize::onEnable() {
    if (object().name() == "coolBtn") {
        // Resets the scale at each enable, while the resting scale is recorded only at the first.
        object().setLocalScale({1, 1, 0});
        if (!coolBtn1Time) {
            originalScale = object().localScale();
            coolBtn1Time = true;
        }
        return;
    }
    originalScale = object().localScale();
}

void HoverOverIncreaseSize::onPointerEnter(const pf::PointerEvent&) {
    xPos = object().localPosition().x;
    if (!MobileAndTesting::isMobile) ScaleTo(originalScale * scaleMultiplier);
}

void HoverOverIncreaseSize::onPointerExit(const pf::PointerEvent&) {
    if (!MobileAndTesting::isMobile) ScaleTo(originalScale);
}

void HoverOverIncreaseSize::ScaleTo(pf::Vec3 target) {
    // Stops the earlier tween so that two never write the scale together; the new one starts from
    // the size reached so far.
    stopRoutine(running_);
    running_ = startRoutine(tween_.Run(&object(), effects::TweenKind::LocalScale, target, scaleDuration));
}
