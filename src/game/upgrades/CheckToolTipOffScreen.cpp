/*
 * Each showing hides the inner panel, then a timed routine enables the corner test and reveals the
 * panel. Meanwhile every frame resizes the frame and panel from the description's preferred width.
 * Once enabled, the corner test places the frame relative to the hovered node's position, which it
 * reads from Tooltip's statics.
 */
#include "game/upgrades/CheckToolTipOffScreen.h"

#include "game/state/MobileAndTesting.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"

void CheckToolTipOffScreen::onCreate() {
    frameRect = object().getComponent<pf::RectArea>();
    tooltipAnimFrame = object().findChild("tooltipAnim");
    if (tooltipAnimFrame) panelRect = tooltipAnimFrame->getComponent<pf::RectArea>();
    if (pf::SceneObject* desc = object().findPath("tooltipAnim/UpgradeDesc_text"))
        upgradeDescText = desc->getComponent<pf::Text>();
}

void CheckToolTipOffScreen::onEnable() {
    checkCorners = false;
    startRoutine(PlayToolTipAnimSkillTree());
    if (tooltipAnimFrame) tooltipAnimFrame->setActive(false);
}

pf::Routine CheckToolTipOffScreen::PlayToolTipAnimSkillTree() {
    co_await pf::Wait{0.025f};
    // Testing starts 0.025 s before the reveal, so the frame can be moved while its panel is still
    // hidden.
    checkCorners = true;
    co_await pf::Wait{0.025f};
    if (tooltipAnimFrame) tooltipAnimFrame->setActive(true);
}

void CheckToolTipOffScreen::onFrame() {
    if (!frameRect || !panelRect || !upgradeDescText) return;
    skillTreeWidth = panelRect->width();
    const float w = upgradeDescText->preferredWidth();
    if (pf::RectArea* descRect = upgradeDescText->object().getComponent<pf::RectArea>()) descRect->setSize({w, 67});
    frameRect->setSize({w + 100, 220});
    // A text 500 wide sets the frame to 600 and the panel to 180; under 320 the panel's value is
    // negative.
    panelRect->setSize({w - 320, 67});
    if (checkCorners && !MobileAndTesting::isMobile) KeepOnScreen();
}

float CheckToolTipOffScreen::SidewaysShift(float d, bool finalUpgrade) {
    float shift = 0;
    // Thresholds run from the largest down, so the first match wins: 180 gives 4.0, or 5.2 for the
    // final node. Exactly 0 gives no shift.
    if (d < 0) shift = 3.0f;
    else if (d > 450) shift = 5.7f;
    else if (d > 250) shift = 4.5f;
    else if (d > 150) shift = 4.0f;
    else if (d > 0) shift = 3.4f;
    // The final node's frame is larger and needs more room.
    if (finalUpgrade && d > 0) shift *= 1.3f;
    return shift;
}

void CheckToolTipOffScreen::KeepOnScreen() {
    if (!uiCamera) return;
    bool left = false, right = false, top = false;
    for (const pf::Vec3& corner : frameRect->worldCorners()) {
        const pf::Vec3 v = uiCamera->worldToViewport(corner);
        left = left || v.x < 0;
        right = right || v.x > 1;
        top = top || v.y > 1;
    }
    const float shift = SidewaysShift(skillTreeWidth, Tooltip::isFinalUpgradeHover);
    const pf::Vec2 p = Tooltip::skillTreeToolTipPos;
    const float below = Tooltip::isFinalUpgradeHover ? 2.1f : 1.65f;
    // Two-edge cases come first because the single-edge branches would match them too. Targets
    // start from the node's position, so repeated frames do not add up shifts.
    if (right && top) object().setWorldPosition({p.x - shift, p.y - 1.65f, 0});
    else if (left && top) object().setWorldPosition({p.x + shift, p.y - 1.65f, 0});
    else if (top) object().setWorldPosition({p.x, p.y - below, 0});
    else if (left) object().setWorldPosition({p.x + shift, p.y, 0});
    else if (right) object().setWorldPosition({p.x - shift, p.y, 0});
}
