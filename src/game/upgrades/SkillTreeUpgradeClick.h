#pragma once
// The press effect of a tree node on desktops: a press plays the node's press
// clip from its start; a press during the clip first puts the node back to the
// scale and rotation it had when created, so quick presses never compound.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Animation;
class Button;
}  // namespace pf

class SkillTreeUpgradeClick : public pf::ComponentOf<SkillTreeUpgradeClick> {
public:
    /// Set in the scene: the node's button and its press animation (default clip).
    pf::Button* btn = nullptr;
    pf::Animation* clickAnim = nullptr;

    /// Taken from the node when created.
    pf::Vec3 originalScale{1, 1, 1};
    pf::Vec3 originalRotation{0, 0, 0};

    void onCreate() override;
    void onPointerDown(const pf::PointerEvent&) override;
};
