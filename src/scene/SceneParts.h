#pragma once
// Builders of the scene's parts, one per area of the game, called in scene order.
#include "platform/Scene.h"

class ObjectPool;

namespace scene {
using pf::SceneObject;

/// The object pool with its eight parents and stand-in templates for the
/// eleven kinds; returns the pool so later parts can set their real templates.
ObjectPool& buildObjectPool(pf::Scene& s);

/// The save manager (with the save file's name) and the owners of saved state.
void buildSaveObjects(pf::Scene& s, const char* saveFileName);
}  // namespace scene
