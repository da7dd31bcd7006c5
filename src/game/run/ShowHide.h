#pragma once
// Scene references may be missing from a scene: switching a missing object is
// a no-op, so a partial scene (tests, a trimmed layout) still runs.
#include "platform/SceneObject.h"

namespace run {
inline void SetShown(pf::SceneObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace run
