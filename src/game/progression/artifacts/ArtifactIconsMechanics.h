#pragma once
// The small icon that leaves the rock holding this run's artifact when it breaks:
// the pictures stuck on the rock go, the found artifact's icon flies to its place
// on the run screen and settles there. It lives on the artifact marker, which
// the projectile spawner attaches to the rock.
#include <array>

#include "game/progression/ArtifactList.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

class ArtifactIconsMechanics : public pf::ComponentOf<ArtifactIconsMechanics> {
public:
    /// The flight of this run has started.
    bool startMoving = false;
    /// Where the icon flies to.
    pf::SceneObject* moveToHere = nullptr;
    /// Per artifact, in artifact order: the icon that flies and the picture on the rock.
    std::array<pf::SceneObject*, kArtifactCount> icons{};
    std::array<pf::SceneObject*, kArtifactCount> stuck{};

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine MoveArtifact();
    pf::Routine ScaleArtifact();
};
