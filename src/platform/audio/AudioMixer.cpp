/*
 * Keeps a list of voices and gives each one two clocks. advance() moves a position in game seconds
 * and removes voices that have run out, while render() moves its own position in clip samples and
 * adds what it reads there to the output. Decibel levels are turned into linear gains when they
 * are set, and render() looks them up by the group index stored in each voice. Public methods take
 * the mutex themselves, so none of them may call another while holding it.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/audio/Decibels.h"

namespace pf {

// The indices 0 and 1 must match parameterIndex(), because both select entries of decibels_ and
// gains_.
AudioMixer::AudioMixer() : effects_(*this, "Effects", 0), music_(*this, "Music", 1) {}

int AudioMixer::parameterIndex(std::string_view name) {
    if (name == kEffectsVolume) return 0;
    if (name == kMusicVolume) return 1;
    return -1;
}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
    int i = parameterIndex(name);
    if (i < 0) {
        Log::warning("Audio mixer has no parameter named " + std::string(name));
        return false;
    }
    // NaN is caught before the clamp because it compares false against both limits.
    if (std::isnan(decibels)) {
        Log::warning("Audio mixer parameter " + std::string(name) + " set to NaN; muted");
        decibels = kSilentDecibels;
    }
    decibels = clampf(decibels, kSilentDecibels, kMaxDecibels);
    std::lock_guard lock(mutex_);
    decibels_[i] = decibels;
    // Computing the gain here spares render() a power function per voice; -20 dB, for example, is
    // stored as 0.1. Level and gain change under one lock, so readers see a matching pair.
    gains_[i] = decibelsToGain(decibels);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
    int i = parameterIndex(name);
    if (i < 0) return false;
    std::lock_guard lock(mutex_);
    decibels = decibels_[i];
    return true;
}

float AudioMixer::groupGain(const AudioMixerGroup* group) const {
    if (!group) return 1.0f;
    std::lock_guard lock(mutex_);
    return gains_[group->index()];
}

// The caller must hold mutex_, and may use the pointer only until it releases the lock, since
// adding or erasing a voice can move the others.
AudioMixer::Voice* AudioMixer::findLocked(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::findLocked(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId AudioMixer::start(const VoiceDef& def, long long frame) {
    Voice v;
    v.def = def;
    // A group of another mixer would index our gains wrongly: treat it as none.
    v.group = def.group && &def.group->mixer() == this ? def.group->index() : -1;
    v.startFrame = frame;
    std::lock_guard lock(mutex_);
    // Ids count up from 1, which leaves 0 free to mean "no voice".
    v.id = nextId_++;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

bool AudioMixer::isPlaying(VoiceId id) const {
    if (id == 0) return false;
    std::lock_guard lock(mutex_);
    return findLocked(id) != nullptr;
}

void AudioMixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->def.volume = volume;
}

void AudioMixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->def.pitch = pitch;
}

void AudioMixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->def.loop = loop;
}

void AudioMixer::setGroup(VoiceId id, const AudioMixerGroup* group) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) {
        v->def.group = group;
        // render() reads only this index, so it has to change together with def.group.
        v->group = group && &group->mixer() == this ? group->index() : -1;
    }
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::advance(float dt, long long frame) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.startFrame == frame || v.def.pitch <= 0) continue;
        v.gamePosition += static_cast<double>(dt) * static_cast<double>(v.def.pitch);
        if (v.def.loop) {
            double len = v.def.clip ? v.def.clip->length() : 0.0;
            // Wrapping keeps the overshoot: in a 1 s clip, a step from 0.95 to 1.05 continues at
            // 0.05.
            if (len > 0) v.gamePosition = std::fmod(v.gamePosition, len);
        }
    }
    // A voice with no clip or an empty one has length 0, so unless it loops it goes at the first
    // advance() after its start frame.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [frame](const Voice& v) {
                                     if (v.def.loop || v.startFrame == frame) return false;
                                     double len = v.def.clip ? v.def.clip->length() : 0.0;
                                     return v.gamePosition + kTimeEpsilon >= len;
                                 }),
                  voices_.end());
}

void AudioMixer::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    // Voices are added onto the buffer, so it must start at zero; clearing it before the rate
    // check also gives silence for an unusable rate.
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.renderDone || !v.def.clip || v.def.pitch <= 0) continue;
        const std::vector<float>& s = v.def.clip->samples;
        const std::size_t n = s.size();
        if (n == 0) {
            v.renderDone = true;
            continue;
        }
        float gain = v.def.volume * v.def.volumeScale * (v.group >= 0 ? gains_[v.group] : 1.0f);
        // Clip samples per output frame: pitch 2 on a 48000 Hz device gives 2 × 44100 / 48000 =
        // 1.8375.
        const double step =
            static_cast<double>(v.def.pitch) * AudioClip::kSampleRate / static_cast<double>(sampleRate);
        const double end = static_cast<double>(n);
        double pos = v.renderPosition;
        for (int i = 0; i < frames; ++i) {
            // pos is below end here, as the loop's last lines wrap it or finish the voice, so i0
            // is a valid index.
            std::size_t i0 = static_cast<std::size_t>(pos);
            float frac = static_cast<float>(pos - static_cast<double>(i0));
            float s0 = s[i0];
            // Past the last sample a loop blends towards its first sample, and a single play
            // towards silence.
            float s1 = i0 + 1 < n ? s[i0 + 1] : (v.def.loop ? s[0] : 0.0f);
            float x = (s0 + (s1 - s0) * frac) * gain;
            out[2 * i] += x;
            out[2 * i + 1] += x;
            pos += step;
            if (pos >= end) {
                if (!v.def.loop) {
                    // The voice is only marked here; removing it is left to stop(), stopAll() and
                    // advance().
                    v.renderDone = true;
                    break;
                }
                pos = std::fmod(pos, end);
            }
        }
        v.renderPosition = pos;
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = clampf(out[i], -1.0f, 1.0f);
}

}  // namespace pf
