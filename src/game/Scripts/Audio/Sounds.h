#pragma once
// One row of the sound table: a named clip, where it is mixed, and the volume
// and pitch its source follows.
#include <string>

#include "platform/audio/AudioClip.h"

namespace pf {
class AudioSource;
}

struct Sounds {
    enum class AudioTypes { soundEffect = 0, music = 1 };

    /// The name the sound is played by (exact, case-sensitive).
    std::string clipName;
    AudioTypes audioType = AudioTypes::soundEffect;
    /// Made for this row when the player is created.
    pf::AudioSource* source = nullptr;
    pf::AudioClipRef audioClip;
    /// 0..1; copied to the source every physics step.
    float volume = 1.0f;
    /// 1 is normal speed; copied to the source every physics step.
    float pitch = 1.0f;
    bool Loop = false;
    float playbackPosition = 0.0f;
};
