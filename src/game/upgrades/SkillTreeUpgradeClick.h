#pragma once
// The press effect of a tree node on desktops: a press plays the node's press
// clip from its start; a press during the clip first puts the node back to the
// scale and rotation it had when created, so quick presses never compound.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Animation;
class Button;
}  // namespace pf

/// The scene references of SkillTreeUpgradeClick, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SKILLTREEUPGRADECLICK_SCENE_REFS(X)                                           \
    /* Set in the scene: the node's button and its press animation (default clip). */ \
    X(btn, pf::Button*)                                                               \
    X(clickAnim, pf::Animation*)

class SkillTreeUpgradeClick : public pf::ComponentOf<SkillTreeUpgradeClick> {
public:
    SKILLTREEUPGRADECLICK_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    /// Taken from the node when created.
    pf::Vec3 originalScale{1, 1, 1};
    pf::Vec3 originalRotation{0, 0, 0};

    void onCreate() override;
    void onPointerDown(const pf::PointerEvent&) override;
};
