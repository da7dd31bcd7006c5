#pragma once
// Plays the sounds a run makes in bursts (pickaxe hits, chest hits, rock
// breaks, ore pops, beams) overlapping on its own sources. Hits and breaks
// share a cap of sounds playing at once; every operation plays at most once
// per frame.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace pf {
class AudioSource;
}

/// The scene references of OverlappingSounds, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define OVERLAPPINGSOUNDS_SCENE_REFS(X)         \
    X(pickaxeHitSource, pf::AudioSource*)       \
    /* Rock breaks and chest hits play here. */ \
    X(rockBreakSource, pf::AudioSource*)        \
    X(popSource, pf::AudioSource*)              \
    X(beamSource, pf::AudioSource*)

class OverlappingSounds : public pf::ComponentOf<OverlappingSounds> {
public:
    OVERLAPPINGSOUNDS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
    pf::AudioClipRef pickaxeHitSound1;
    pf::AudioClipRef pickaxeHitSound2;
    pf::AudioClipRef pickaxeHitSound3;
    pf::AudioClipRef rockBreakSound1;
    pf::AudioClipRef chestHitSound;
    pf::AudioClipRef popSound1;
    pf::AudioClipRef beamSound1;

    /// Capped sounds allowed at once; set when the component is created.
    int totalSounds = 0;
    /// Capped sounds playing now.
    int soundsPlaying = 0;

#define GS_OWNER_OverlappingSounds GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_OverlappingSounds

    void onCreate() override;

    /// 1 pickaxe hit, 3 chest hit.
    void PlaySound(int soundNumber, float currentTime);
    /// 1 rock break.
    void PlaySoundRockBreaking(int soundNumber, float currentTime);
    /// 1 ore pop, 2 lightning beam; not capped.
    void PlaySoundMaterialCollect(int soundNumber, float currentTime);

    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine WaitForSoundToFinish(float clipLength);
    void StartRelease(const pf::AudioClipRef& clip);
};
