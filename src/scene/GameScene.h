#pragma once
// Builds the one scene of the game: every object, its components and their
// scene values. Each part of the game adds its objects in its own builder;
// buildGameScene calls them in scene order.
#include "platform/Engine.h"

namespace scene {

struct SceneOptions {
    /// Name of the save file in the persistent data folder.
    const char* saveFileName = "delvmoor-save.json";
};

void buildGameScene(pf::Engine& engine, const SceneOptions& options = {});

}  // namespace scene
