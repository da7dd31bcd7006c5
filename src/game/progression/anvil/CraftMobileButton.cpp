/*
 * Shrinks the object to 85% of the scale it was created with while a pointer holds it, keeps the
 * hold in isPressing, and undoes both on release or on being disabled.
 */
#include "game/progression/anvil/CraftMobileButton.h"

#include "platform/SceneObject.h"

void CraftMobileButton::onCreate() {
    originalScale = object().localScale();
    pressedScale = {originalScale.x * 0.85f, originalScale.y * 0.85f, originalScale.z * 0.85f};
}

void CraftMobileButton::onDisable() {
    isPressing = false;
    object().setLocalScale(originalScale);
}

void CraftMobileButton::onPointerDown(const pf::PointerEvent&) {
    isPressing = true;
    object().setLocalScale(pressedScale);
}

void CraftMobileButton::onPointerUp(const pf::PointerEvent&) {
    isPressing = false;
    object().setLocalScale(originalScale);
}
