/*
 * Looks the Animation up once at start and plays it on pointer enter; an element without one
 * ignores the pointer.
 */
#include "game/front/effects/ButtonAnim.h"

#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"

void ButtonAnim::onStart() { anim = object().getComponent<pf::Animation>(); }

void ButtonAnim::onPointerEnter(const pf::PointerEvent&) {
    if (!MobileAndTesting::isMobile && anim) anim->play();
}
