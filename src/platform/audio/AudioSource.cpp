/*
 * Turns a source's settings into mixer voices and remembers only their ids: main_ for play(),
 * once_ for playOnce(). Setters store the new value and pass it on to the voices it concerns. The
 * mixer ends voices without telling the source, so an id can outlive its voice; the mixer ignores
 * such ids, and pruneOnce() drops them from once_.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/audio/AudioModule.h"

namespace pf {
namespace {

AudioMixer* mixerOrWarn() {
    AudioMixer* m = AudioModule::currentMixer();
    if (!m) Log::warningOnce("No audio module installed: sounds do not play");
    return m;
}

long long currentFrame() { return Engine::exists() ? Engine::current().clock().frameCount : 0; }

}  // namespace

// main_ and once_ stay empty in the copy, so stopping or destroying it cannot end the original's
// voices.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf(o), clip_(o.clip_), volume_(o.volume_), pitch_(o.pitch_), loop_(o.loop_), group_(o.group_) {}

AudioSource::~AudioSource() {
    // At engine teardown the mixer is already gone and there is nothing to stop.
    if (AudioModule::currentMixer()) stop();
}

template <class F>
void AudioSource::forEachVoice(F&& f) {
    AudioMixer* m = AudioModule::currentMixer();
    if (!m) return;
    if (main_) f(*m, main_);
    for (VoiceId id : once_) f(*m, id);
}

void AudioSource::setVolume(float volume) {
    // The sound player sets every source each physics step: skip what did not change.
    if (clamp01(volume) == volume_) return;
    volume_ = clamp01(volume);
    forEachVoice([&](AudioMixer& m, VoiceId id) { m.setVolume(id, volume_); });
}

void AudioSource::setPitch(float pitch) {
    if (pitch == pitch_) return;
    pitch_ = pitch;
    forEachVoice([&](AudioMixer& m, VoiceId id) { m.setPitch(id, pitch_); });
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    AudioMixer* m = AudioModule::currentMixer();
    // Only the main voice is told: advance() does not remove looping voices, so a play-once voice
    // must keep loop off to end.
    if (m && main_) m->setLoop(main_, loop_);
}

void AudioSource::setOutputGroup(AudioMixerGroup* group) {
    group_ = group;
    forEachVoice([&](AudioMixer& m, VoiceId id) { m.setGroup(id, group_); });
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("Audio source on " + object().name() + " has no clip to play");
        return;
    }
    AudioMixer* m = mixerOrWarn();
    if (!m) return;
    // The old voice is stopped before its id is overwritten; otherwise it would play on with
    // nothing here able to stop it.
    if (main_) m->stop(main_);
    main_ = m->start({clip_, volume_, 1.0f, pitch_, loop_, group_}, currentFrame());
}

void AudioSource::playOnce(AudioClipRef clip, float volumeScale) {
    if (!clip) {
        Log::warning("Audio source on " + object().name() + " was asked to play no clip");
        return;
    }
    AudioMixer* m = mixerOrWarn();
    if (!m) return;
    // Dropping ended ids before each addition keeps once_ from growing with every sound ever
    // played.
    pruneOnce(*m);
    once_.push_back(m->start({std::move(clip), volume_, volumeScale, pitch_, false, group_}, currentFrame()));
}

void AudioSource::stop() {
    forEachVoice([](AudioMixer& m, VoiceId id) { m.stop(id); });
    main_ = 0;
    once_.clear();
}

bool AudioSource::isPlaying() const {
    AudioMixer* m = AudioModule::currentMixer();
    return m && m->isPlaying(main_);
}

int AudioSource::playOnceCount() const {
    AudioMixer* m = AudioModule::currentMixer();
    if (!m) return 0;
    pruneOnce(*m);
    return static_cast<int>(once_.size());
}

// Can be const because once_ is mutable, which lets playOnceCount() tidy the list before counting
// it.
void AudioSource::pruneOnce(const AudioMixer& mixer) const {
    once_.erase(std::remove_if(once_.begin(), once_.end(), [&](VoiceId id) { return !mixer.isPlaying(id); }),
                once_.end());
}

}  // namespace pf
