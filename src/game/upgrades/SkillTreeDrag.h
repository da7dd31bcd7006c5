#pragma once
// The upgrade tree's view: its zoom is shared with the hub and the tree tooltip.
#include "platform/Component.h"
#include "platform/Math.h"

class SkillTreeDrag : public pf::ComponentOf<SkillTreeDrag> {
public:
#define GS_OWNER_SkillTreeDrag GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SkillTreeDrag
};
