#pragma once
// Builders of the scene's parts, one per area of the game, called in scene order.
#include "platform/Scene.h"

namespace scene {
using pf::SceneObject;
}  // namespace scene
