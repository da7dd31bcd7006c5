#pragma once
// The upgrade tree's view: its zoom is shared with the hub and the tree tooltip.
#include "platform/Component.h"
#include "platform/Math.h"

class SkillTreeDrag : public pf::ComponentOf<SkillTreeDrag> {
public:
    /// The view's starting zoom, chosen by the hub from the purchases made.
    static inline float defaultZoom = 0.9f;
    /// The scale toward which the view eases on desktops.
    static inline pf::Vec3 targetScale{0, 0, 0};
    /// The view's x scale in the last frame the tree was shown.
    static inline float scaleX = 0.0f;
};
