#pragma once
// What a pointer event tells the component that receives it.
#include "platform/Math.h"

namespace pf {

class SceneObject;

struct PointerEvent {
    Vec2 screenPosition;   ///< pixels, origin bottom-left
    Vec3 worldPosition;    ///< through the main camera
    int button = 0;        ///< 0 left, 1 right, 2 middle (a touch is 0)
    bool touch = false;    ///< from a finger rather than the mouse
    int pointerId = -1;    ///< -1 the mouse, else the touch id
    /// The element under the pointer (the one the event is about).
    SceneObject* target = nullptr;
    /// The element the press began on, for up, click and drag; else nullptr.
    SceneObject* pressTarget = nullptr;
};

}  // namespace pf
