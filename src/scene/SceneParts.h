#pragma once
// Builders of the scene's parts, one per area of the game, called in scene order.
#include "platform/Scene.h"

namespace scene {
using pf::SceneObject;

/// The save manager (with the save file's name) and the owners of saved state.
void buildSaveObjects(pf::Scene& s, const char* saveFileName);
}  // namespace scene
