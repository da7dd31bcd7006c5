#pragma once
// The circle that covers the screen between two screens: the hub, a run and
// the finale grow it over what is there, change what lies below, and shrink it
// again. One routine scales it, so every transition takes the same time.
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

/// Seconds the circle takes to grow over the screen or to shrink away.
inline constexpr float kCircleTime = 0.4f;
/// The uniform scale at which the circle covers the whole screen.
inline constexpr float kCircleFull = 26.0f;

/// Scales the circle (which may be missing) uniformly from `from` to `to` over
/// kCircleTime of game time, a step each frame, ending exactly on `to`.
pf::Routine ScaleCircle(pf::SceneObject* circle, float from, float to);
