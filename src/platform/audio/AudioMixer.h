#pragma once
// The mixer: two output groups (effects and music) whose volumes are exposed
// as decibel parameters, and the voices that are playing.
//
// Threads: the game thread starts, changes, stops and advances voices; the
// device's audio thread calls render(). One mutex guards the voice list and
// the group volumes; render() holds it for one buffer.
//
// Bookkeeping runs on game time whether or not a device renders: a voice ends
// when its clip's length has passed at its pitch (advance()), so is-playing is
// the same headless and with sound.
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

namespace pf {

using VoiceId = std::uint64_t;

/// What a new voice plays and how.
struct VoiceDef {
    AudioClipRef clip;
    float volume = 1;       ///< 0..1, the source's volume
    float volumeScale = 1;  ///< extra factor of a play-once voice
    float pitch = 1;        ///< playback speed; 2 is an octave up and half as long
    bool loop = false;
    const AudioMixerGroup* group = nullptr;  ///< nullptr: no group volume applies
};

class AudioMixer {
public:
    /// Exposed parameter of the effects group, in dB.
    static constexpr std::string_view kEffectsVolume = "Audio Volume";
    /// Exposed parameter of the music group, in dB.
    static constexpr std::string_view kMusicVolume = "Music Volume";

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& effects() { return effects_; }
    AudioMixerGroup& music() { return music_; }

    // ---- exposed parameters ----
    /// Sets "Audio Volume" or "Music Volume" in dB. Minus infinity and values
    /// below -80 dB are kept as -80 (silent), values above 20 dB as 20; NaN is
    /// logged and taken as -80. An unknown name is logged and returns false.
    bool setFloat(std::string_view name, float decibels);
    /// Reads a parameter in dB into `decibels`; false (and untouched) for an unknown name.
    bool getFloat(std::string_view name, float& decibels) const;
    /// Linear gain of a group (1 for nullptr).
    float groupGain(const AudioMixerGroup* group) const;

    // ---- voices (game thread) ----
    /// Starts a voice at the clip's start. `frame` is the engine frame in which
    /// it starts: that frame does not count towards its length.
    VoiceId start(const VoiceDef& def, long long frame);
    /// Stops a voice; unknown or ended ids do nothing.
    void stop(VoiceId id);
    bool isPlaying(VoiceId id) const;
    void setVolume(VoiceId id, float volume);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    void setGroup(VoiceId id, const AudioMixerGroup* group);
    std::size_t voiceCount() const;
    void stopAll();

    /// Game-time bookkeeping, once per frame: every voice not started in this
    /// frame moves dt × pitch seconds through its clip; a voice that does not
    /// loop ends when it has passed the clip's length. A pitch of 0 or less holds
    /// the voice where it is.
    void advance(float dt, long long frame);

    // ---- output (audio thread) ----
    /// Mixes every playing voice into `frames` interleaved stereo frames at
    /// `sampleRate` (the buffer is overwritten). Each voice is resampled by
    /// linear interpolation at its pitch and scaled by its volume and its
    /// group's gain; the sum is clipped to -1..1.
    void render(float* interleavedStereo, int frames, int sampleRate);

private:
    struct Voice {
        VoiceId id = 0;
        VoiceDef def;
        int group = -1;
        double gamePosition = 0;    ///< seconds into the clip, game time
        long long startFrame = 0;
        double renderPosition = 0;  ///< samples into the clip, device time
        bool renderDone = false;
    };
    Voice* findLocked(VoiceId id);
    const Voice* findLocked(VoiceId id) const;
    static int parameterIndex(std::string_view name);

    mutable std::mutex mutex_;
    AudioMixerGroup effects_;
    AudioMixerGroup music_;
    float decibels_[2] = {0, 0};
    float gains_[2] = {1, 1};
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace pf
