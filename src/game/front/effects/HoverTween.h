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

/// Held by the component whose element it animates (the routine is a member
/// function of a long-lived object: some compilers cannot build free ones here).
class HoverTween {
public:
    /// Takes the object by pointer and the values by copy: the routine outlives the call.
    pf::Routine Run(pf::SceneObject* object, TweenKind kind, pf::Vec3 target, float duration);
};

}  // namespace effects
