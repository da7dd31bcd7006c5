#pragma once
// The hover tooltip of the hub. Its statics hold what the last entered tree node
// put there; the purchase charges and applies them. Nothing clears them on exit.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Tooltip : public pf::ComponentOf<Tooltip> {
public:
#define GS_OWNER_Tooltip GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_Tooltip
};
