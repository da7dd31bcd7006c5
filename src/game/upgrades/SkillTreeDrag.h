#pragma once
// The upgrade tree's view: zooms with the wheel (eased) on desktops and with
// the slider on touch devices, publishes its scale for the tree tooltip, and
// hides the tooltip while a press has become a drag. The view's panning is the
// scene's scroll view; this component never moves the view.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
class Slider;
}  // namespace pf

/// The scene references of SkillTreeDrag, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SKILLTREEDRAG_SCENE_REFS(X)       \
    X(skillTreeTooltip, pf::SceneObject*) \
    X(zoomSliderMobile, pf::Slider*)

class SkillTreeDrag : public pf::ComponentOf<SkillTreeDrag> {
public:
#define GS_OWNER_SkillTreeDrag GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SkillTreeDrag

    float zoomSpeed = 5;
    float minZoom = 0.5f;
    float maxZoom = 1.5f;
    bool isDragging = false;
    SKILLTREEDRAG_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
    pf::Vec3 mouseDownPosition{0, 0, 0};
    float dragThreshold = 10;

    void onCreate() override;
    void onFrame() override;
    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine Wait();
    void HideTooltipOnDesktop();
};
