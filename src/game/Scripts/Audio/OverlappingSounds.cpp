/*
 * Each Play method first drops a repeat call at its own stored time, then picks a clip by number
 * and plays it on one of four sources. PlaySound and PlaySoundRockBreaking share the count
 * soundsPlaying: they take a slot before playing, and a routine gives it back after the clip's
 * length. PlaySoundMaterialCollect takes no slot, so pops and beams can sound even when the cap is
 * reached.
 */
#include "game/Scripts/Audio/OverlappingSounds.h"

#include "game/progression/LevelMechanics.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"

namespace {

/// Same-frame rule: a call at the time of the previous one is dropped. The time
/// is stored before any other test, so a call refused later still blocks its frame.
bool FirstCallAt(float& stored, float currentTime) {
    if (currentTime == stored) return false;
    stored = currentTime;
    return true;
}

void PlayOnce(pf::AudioSource* source, const pf::AudioClipRef& clip) {
    if (source) source->playOnce(clip);
}

}  // namespace

void OverlappingSounds::onCreate() { totalSounds = 24; }

void OverlappingSounds::remapReferences(const pf::CloneMap& map) {
    pickaxeHitSource = map.fix(pickaxeHitSource);
    rockBreakSource = map.fix(rockBreakSource);
    popSource = map.fix(popSource);
    beamSource = map.fix(beamSource);
}

void OverlappingSounds::PlaySound(int soundNumber, float currentTime) {
    if (!FirstCallAt(theCurrentTime, currentTime)) return;
    // With 23 playing, one more is let in and makes 24; the next is refused until a slot is
    // released.
    if (soundsPlaying >= totalSounds) return;
    // Other numbers must leave before the count goes up, because nothing would bring it down again
    // for them.
    if (soundNumber != 1 && soundNumber != 3) return;
    ++soundsPlaying;
    if (soundNumber == 3) {
        PlayOnce(rockBreakSource, chestHitSound);
        StartRelease(chestHitSound);
        return;
    }
    if (pickaxeHitSource) pickaxeHitSource->setPitch(pf::Random::range(0.94f, 1.25f));
    const pf::AudioClipRef* clips[] = {&pickaxeHitSound1, &pickaxeHitSound2, &pickaxeHitSound3};
    int pick = pf::Random::range(0, 3);
    // Keeps the index inside the three clips whatever the draw returns.
    const pf::AudioClipRef& clip = *clips[pick >= 0 && pick < 3 ? pick : 0];
    PlayOnce(pickaxeHitSource, clip);
    StartRelease(clip);
}

void OverlappingSounds::PlaySoundRockBreaking(int soundNumber, float currentTime) {
    if (!FirstCallAt(currentTimeRockBreaking, currentTime)) return;
    if (soundsPlaying >= totalSounds) return;
    if (soundNumber != 1) return;
    ++soundsPlaying;
    PlayOnce(rockBreakSource, rockBreakSound1);
    StartRelease(rockBreakSound1);
}

void OverlappingSounds::PlaySoundMaterialCollect(int soundNumber, float currentTime) {
    if (!FirstCallAt(currentCollectTime, currentTime)) return;
    if (soundNumber == 1) {
        if (popSource) popSource->setPitch(pf::Random::range(0.9f, 1.1f));
        PlayOnce(popSource, popSound1);
    } else if (soundNumber == 2) {
        float pitch = pf::Random::range(1.21f, 1.3f);
        if (LevelMechanics::isZeusActive) {
            // Zeus fires many beams at once: only about a third of them are heard.
            if (pf::Random::range(0, 100) > 34) return;
            if (beamSource) beamSource->setPitch(pitch);
        }
        PlayOnce(beamSource, beamSound1);
    }
}

void OverlappingSounds::StartRelease(const pf::AudioClipRef& clip) {
    // A clip that is not set counts as zero length, so its slot is still given back.
    startRoutine(WaitForSoundToFinish(clip ? clip->length() : 0.0f));
}

pf::Routine OverlappingSounds::WaitForSoundToFinish(float clipLength) {
    co_await pf::Wait{clipLength};
    // The test keeps the count from going below zero, which would let more than totalSounds play.
    if (soundsPlaying > 0) --soundsPlaying;
}
