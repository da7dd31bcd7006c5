#pragma once
// Sits on the upgrade tree's tooltip frame. While the frame is shown it sizes
// the frame to the description's width every frame, reveals its inner panel
// shortly after it is shown, and on desktops moves it beside or below the
// hovered node when a corner leaves the visible area (the bottom edge is not
// tested).
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Camera;
class RectArea;
class SceneObject;
class Text;
}  // namespace pf

/// The scene references of CheckToolTipOffScreen, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define CHECKTOOLTIPOFFSCREEN_SCENE_REFS(X)                                               \
    /* Set in the scene: the camera that maps the frame's corners to the visible area. */ \
    X(uiCamera, pf::Camera*)

class CheckToolTipOffScreen : public pf::ComponentOf<CheckToolTipOffScreen> {
public:
    CHECKTOOLTIPOFFSCREEN_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // Found when created.
    pf::RectArea* frameRect = nullptr;
    pf::SceneObject* tooltipAnimFrame = nullptr;
    pf::RectArea* panelRect = nullptr;
    pf::Text* upgradeDescText = nullptr;

    /// Whether the visible-area test runs (from 0.025 s after each showing).
    bool checkCorners = false;
    /// The panel's width as the previous frame's resize left it.
    float skillTreeWidth = 0;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    /// How far the frame moves sideways for a panel width (wider texts move further).
    static float SidewaysShift(float panelWidth, bool finalUpgrade);

private:
    pf::Routine PlayToolTipAnimSkillTree();
    void KeepOnScreen();
};
