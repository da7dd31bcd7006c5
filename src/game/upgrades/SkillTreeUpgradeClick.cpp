/*
 * Remembers a node's scale and rotation at creation and plays its press clip on desktop presses.
 */
#include "game/upgrades/SkillTreeUpgradeClick.h"

#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/ui/Button.h"

void SkillTreeUpgradeClick::onCreate() {
    originalScale = object().localScale();
    originalRotation = object().localEuler();
}

void SkillTreeUpgradeClick::onPointerDown(const pf::PointerEvent&) {
    // A disabled button gives no press effect, and touch devices skip it whatever the button's
    // state.
    if (MobileAndTesting::isMobile || !btn || !btn->isEnabled() || !clickAnim) return;
    if (clickAnim->isPlaying()) {
        object().setLocalScale(originalScale);
        object().setLocalEuler(originalRotation);
        clickAnim->stop();
    }
    clickAnim->playFromStart(clickAnim->defaultClip);
}
