#pragma once
// The 14 artifacts found in rocks, in artifact order: horn, ancient device, bone,
// meteorite ore, book, gold stack, gold ring, purple ring, ancient dice, cheese,
// wolf claw, axe, rune, skull. At most one unfound artifact is placed in a rock
// per run; breaking that rock finds it, the results frame announces it, and from
// then on it gives its effect.
#include <array>
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/progression/ArtifactList.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Animation;
class ParticleEffect;
class SceneObject;
class Text;
}  // namespace pf
class AudioManager;
class SpawnProjectiles;
class Tutorial;


/// The scene references of Artifacts, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define ARTIFACTS_SCENE_REFS(X)                                                                          \
    X(audioManager, AudioManager*)                                                                       \
    X(tutorialScript, Tutorial*)                                                                         \
    /* Per artifact, in artifact order: its picture on the artifacts screen, its picture in the found */ \
    /* frame, the backdrop shown with the screen's picture and the "!" mark of a new find. */            \
    X(stageIcons, std::array<pf::SceneObject*, kArtifactCount>)                                          \
    X(frameIcons, std::array<pf::SceneObject*, kArtifactCount>)                                          \
    X(shadows, std::array<pf::SceneObject*, kArtifactCount>)                                             \
    X(excls, std::array<pf::SceneObject*, kArtifactCount>)                                               \
    X(spawnProjectilesScript, SpawnProjectiles*)                                                         \
    X(artifactFoundFrame, pf::SceneObject*)                                                              \
    X(artifactOkBtn, pf::SceneObject*)                                                                   \
    X(artifactParticle, pf::ParticleEffect*)                                                             \
    X(artifactFoundText, pf::Text*)                                                                      \
    /* The "!" mark on the hub's artifacts tab. */                                                       \
    X(artifactBtnExcl, pf::SceneObject*)                                                                 \
    X(artifactTooltip, pf::SceneObject*)                                                                 \
    X(closeArtifactBtn, pf::SceneObject*)                                                                \
    /* The dark layer behind the touch tooltip. */                                                       \
    X(artifactDARK, pf::SceneObject*)                                                                    \
    X(artifactTooltipAnim, pf::Animation*)

class Artifacts : public pf::ComponentOf<Artifacts>, public IDataPersistence {
public:
    // Saved: the number found and the found flags. The number is always the
    // count of the found flags (set again at load and whenever a flag is set).
#define GD_FIELD_Artifacts GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

#define GS_OWNER_Artifacts GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_Artifacts

    /// Artifact 1..14's found, spawned and chance statics (nullptr outside).
    static bool* Found(int artifactNumber);
    static bool* Spawned(int artifactNumber);
    static float* SpawnChance(int artifactNumber);
    /// artifactsFound as the found flags say.
    static int CountFound();

    // ================= scene references =================
    ARTIFACTS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
    /// The found frame's two lines, kept between calls.
    std::string artifactFound;
    std::string artifactName;

    /// Sets the effect values and starts the start wait.
    void onStart() override;

    /// Recomputes the 14 spawn chances from the talents and the final upgrade.
    static void SetArtifactChances();
    /// The per-rock drop roll: places at most one unfound artifact in a random rock.
    void ArtifactDropChances();
    /// Shows the picture of every found artifact (called right after a find).
    void CheckFoundArtifacts();
    /// Opens the found frame for artifact 1..14.
    void SetArtifactFrame(int artifactNumber);
    /// The found frame's OK button.
    void PressOkArtifact();
    /// The tooltip of a tapped artifact (touch devices only) and its close button.
    void OpenArtifactTooltip();
    void CloseArtifactTooltip();
    /// Back to no artifacts found.
    void ResetArtifacts();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    void PlaySound(const char* name);
};
