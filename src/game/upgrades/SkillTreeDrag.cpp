/*
 * Zooms the upgrade tree and tells a drag from a tap. Each active frame first publishes the
 * current scale in scaleX, then updates the drag state from the pointer, then sets the zoom:
 * straight from the slider on touch devices, or eased towards targetScale on desktops.
 */
#include "game/upgrades/SkillTreeDrag.h"

#include <algorithm>
#include <cmath>

#include "game/front/MainMenu.h"
#include "game/front/effects/UIHoverMove.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Slider.h"

void SkillTreeDrag::onCreate() {
    // A tap that wanders a little is still a tap on a node.
    dragThreshold = 100;
    startRoutine(Wait());
}

pf::Routine SkillTreeDrag::Wait() {
    co_await pf::Wait{0.2f};
    if (zoomSliderMobile) zoomSliderMobile->object().setActive(MobileAndTesting::isMobile);
}

void SkillTreeDrag::HideTooltipOnDesktop() {
    if (!MobileAndTesting::isMobile && skillTreeTooltip && skillTreeTooltip->activeSelf())
        skillTreeTooltip->setActive(false);
}

void SkillTreeDrag::onFrame() {
    // Outside the tree, or under the endless pop-up, input and easing both stand still.
    if (!MainMenu::isInUpgrades || SkillTree::isInEndlessPopUp) return;
    pf::SceneObject& view = object();
    scaleX = view.localScale().x;
    // scaleX is already published here, so only dragging and zooming pause over such a button.
    if (UIHoverMove::isHoveringBtn) return;

    const pf::Vec2 pointer = pf::Input::pointerPosition();
    if (pf::Input::mousePressed(0)) {
        mouseDownPosition = {pointer.x, pointer.y, 0};
        isDragging = false;
    }
    if (pf::Input::mouseHeld(0) || pf::Input::mousePressed(0)) {
        if (isDragging) {
            HideTooltipOnDesktop();
        } else if (std::hypot(pointer.x - mouseDownPosition.x, pointer.y - mouseDownPosition.y) > dragThreshold) {
            isDragging = true;
            HideTooltipOnDesktop();
        }
    }
    if (pf::Input::mouseReleased(0)) isDragging = false;

    if (MobileAndTesting::isMobile) {
        const float v = zoomSliderMobile ? zoomSliderMobile->value() : view.localScale().x;
        view.setLocalScale({v, v, v});
        return;
    }
    const float s = pf::Input::wheel();
    if (std::fabs(s) > 0.01f) {
        // A wheel step of 1 multiplies the target by 1.1: from 1.4 it would reach 1.54, which the
        // default maxZoom cuts to 1.5.
        const float f = 1 + 0.1f * s;
        targetScale.x = std::clamp(targetScale.x * f, minZoom, maxZoom);
        targetScale.y = std::clamp(targetScale.y * f, minZoom, maxZoom);
        targetScale.z = 1;
    }
    // At 0.016 s a frame and speed 5 the view covers 8% of the remaining way; the clamp keeps a
    // long frame from overshooting.
    const float t = std::clamp(pf::Time::deltaTime() * zoomSpeed, 0.0f, 1.0f);
    const pf::Vec3 cur = view.localScale();
    view.setLocalScale({cur.x + (targetScale.x - cur.x) * t, cur.y + (targetScale.y - cur.y) * t,
                        cur.z + (targetScale.z - cur.z) * t});
}

void SkillTreeDrag::remapReferences(const pf::CloneMap& map) {
    skillTreeTooltip = map.fix(skillTreeTooltip);
    zoomSliderMobile = map.fix(zoomSliderMobile);
}
