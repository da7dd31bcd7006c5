#pragma once
// The small icon that leaves the rock holding this run's artifact when it breaks:
// the pictures stuck on the rock go, the found artifact's icon flies to its place
// on the run screen and settles there. It lives on the artifact marker, which
// the projectile spawner attaches to the rock.
#include <array>

#include "game/progression/ArtifactList.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

/// The scene references of ArtifactIconsMechanics, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define ARTIFACTICONSMECHANICS_SCENE_REFS(X)                                                \
    /* Where the icon flies to. */                                                          \
    X(moveToHere, pf::SceneObject*)                                                         \
    /* Per artifact, in artifact order: the icon that flies and the picture on the rock. */ \
    X(icons, std::array<pf::SceneObject*, kArtifactCount>)                                  \
    X(stuck, std::array<pf::SceneObject*, kArtifactCount>)

class ArtifactIconsMechanics : public pf::ComponentOf<ArtifactIconsMechanics> {
public:
    /// The flight of this run has started.
    bool startMoving = false;
    ARTIFACTICONSMECHANICS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine MoveArtifact();
    pf::Routine ScaleArtifact();
};
