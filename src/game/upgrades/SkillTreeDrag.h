#pragma once
// The upgrade tree's view: zooms with the wheel (eased) on desktops and with
// the slider on touch devices, publishes its scale for the tree tooltip, and
// hides the tooltip while a press has become a drag. The view's panning is the
// scene's scroll view; this component never moves the view.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
class Slider;
}  // namespace pf

class SkillTreeDrag : public pf::ComponentOf<SkillTreeDrag> {
public:
#define GS_OWNER_SkillTreeDrag GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SkillTreeDrag

    float zoomSpeed = 5;
    float minZoom = 0.5f;
    float maxZoom = 1.5f;
    bool isDragging = false;
    pf::SceneObject* skillTreeTooltip = nullptr;
    pf::Slider* zoomSliderMobile = nullptr;
    pf::Vec3 mouseDownPosition{0, 0, 0};
    float dragThreshold = 10;

    void onCreate() override;
    void onFrame() override;
    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine Wait();
    void HideTooltipOnDesktop();
};
