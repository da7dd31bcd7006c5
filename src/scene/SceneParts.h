#pragma once
// Builders of the scene's parts, one per area of the game, called in scene order.
#include "platform/Scene.h"

class ObjectPool;
class SetRockScreen;

namespace scene {
using pf::SceneObject;

/// The object pool with its eight parents and stand-in templates for the
/// eleven kinds; returns the pool so later parts can set their real templates.
ObjectPool& buildObjectPool(pf::Scene& s);

/// The save manager (with the save file's name) and the owners of saved state.
void buildSaveObjects(pf::Scene& s, const char* saveFileName);

/// The mining field, the run controller with its hand and run display, and the
/// templates of the tiles, circle shots and rock particles.
SetRockScreen& buildRunField(pf::Scene& s, ObjectPool& pool);
}  // namespace scene
