#pragma once
// A sound player on a scene object: one clip played from its start (restarting
// it if it plays), plus any number of other clips played once over it. Volume,
// pitch, loop and the output group apply to everything the source plays and
// take effect at once on what is playing.
//
// Switching the source or its object off stops it. Without an audio module
// nothing plays (one warning is logged).
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace pf {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    /// Copies keep the settings, not what is playing.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    /// The clip play() plays; a playing clip goes on until play() or stop().
    void setClip(AudioClipRef clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback speed: 1 normal, 2 an octave up and half as long; 0 or less holds.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    AudioMixerGroup* outputGroup() const { return group_; }
    /// The mixer group the source plays through (nullptr: none).
    void setOutputGroup(AudioMixerGroup* group);

    /// Plays the clip from its start; a clip already playing restarts. A source
    /// without a clip logs a warning and plays nothing.
    void play();
    /// Plays another clip once over whatever plays, at the source's volume times
    /// volumeScale. It ends after its length (divided by the pitch) and does not
    /// count for isPlaying(). A null clip plays nothing.
    void playOnce(AudioClipRef clip, float volumeScale = 1.0f);
    /// Stops the clip and every clip played once on this source.
    void stop();
    /// True while the clip started by play() plays (a looping clip plays on).
    bool isPlaying() const;
    /// Clips played once on this source that still play.
    int playOnceCount() const;

    void onDisable() override { stop(); }

private:
    void pruneOnce(const AudioMixer& mixer) const;
    template <class F>
    void forEachVoice(F&& f);

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    AudioMixerGroup* group_ = nullptr;
    VoiceId main_ = 0;
    mutable std::vector<VoiceId> once_;
};

}  // namespace pf
