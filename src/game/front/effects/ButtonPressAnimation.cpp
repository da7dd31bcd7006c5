/*
 * Takes both scales from the element at each enable; press and release then switch between them at
 * once, with no tween.
 */
#include "game/front/effects/ButtonPressAnimation.h"

#include "platform/SceneObject.h"

void ButtonPressAnimation::onEnable() {
    originalScale = object().localScale();
    pressedScale = originalScale * 0.8f;
}

void ButtonPressAnimation::onPointerDown(const pf::PointerEvent&) { object().setLocalScale(pressedScale); }
void ButtonPressAnimation::onPointerUp(const pf::PointerEvent&) { object().setLocalScale(originalScale); }
