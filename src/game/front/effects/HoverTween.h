#pragma once
// The shared step of the hover grow and lift: from the value the element has
// now to a target, eased linearly on unscaled time, ending exactly on the target.
#include "platform/Math.h"
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

namespace effects {

enum class TweenKind { LocalScale, LocalPosition };

/// Take the object by pointer and the values by copy: the routine outlives the call.
pf::Routine Tween(pf::SceneObject* object, TweenKind kind, pf::Vec3 target, float duration);

}  // namespace effects
