/*
 * Gives each row of the sound table an audio source of its own, then finds rows by name to play,
 * stop or re-level them. The row holds the lasting volume and pitch, and the physics step copies
 * both to the source again and again. Creation has to come first, since it attaches the sources.
 * Overall loudness takes a separate path, from the stored slider values through decibels into the
 * mixers of the two groups.
 */
#include "game/Scripts/Audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "game/Scripts/Audio/AudioOptionsManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace {

// Clicks and hovers vary a little so repeated presses do not sound mechanical.
struct PitchRule {
    const char* name;
    float low;
    float high;
};
constexpr PitchRule kPitchRules[] = {
    {"HoverUI", 0.9f, 1.1f},
    {"UI_Click1", 0.9f, 1.1f},
    {"Click_1", 0.9f, 1.1f},
    {"FadeIn", 0.87f, 1.12f},
};

// 20·log10 of a slider value, in single precision. A value of 0 (the music
// value before its slider is first applied) or less is taken at the slider's
// minimum, so the mixer gets -80 dB rather than minus infinity or NaN.
float SliderToDecibels(float value) {
    float v = std::max(value, AudioOptionsManager::kSliderMinimum);
    // For example, 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    return 20.0f * std::log10(v);
}

}  // namespace

void AudioManager::onCreate() {
    Instance = this;
    // The routine waits 0.2 seconds before it plays, so it can be started ahead of the loop that
    // adds the sources.
    startRoutine(Wait());
    for (Sounds& s : sounds) {
        pf::AudioSource& src = object().addComponent<pf::AudioSource>();
        s.source = &src;
        src.setClip(s.audioClip);
        src.setVolume(s.volume);
        src.setPitch(s.pitch);
        src.setLoop(s.Loop);
        src.setOutputGroup(s.audioType == Sounds::AudioTypes::music ? musicEffectGroup : soundEffectsGroup);
    }
}

pf::Routine AudioManager::Wait() {
    co_await pf::Wait{0.2f};
    PlaySong(1);
}

void AudioManager::onPhysicsStep() {
    for (Sounds& s : sounds) {
        if (!s.source) continue;
        s.source->setVolume(s.volume);
        s.source->setPitch(s.pitch);
    }
}

Sounds* AudioManager::Find(const std::string& name) {
    for (Sounds& s : sounds)
        if (s.clipName == name) return &s;
    return nullptr;
}

Sounds* AudioManager::FindOrWarn(const std::string& name) {
    Sounds* s = Find(name);
    if (!s) pf::Log::warning("Sound clip not found: " + name);
    return s;
}

void AudioManager::Play(const std::string& name) {
    Sounds* s = FindOrWarn(name);
    if (!s) return;
    for (const PitchRule& rule : kPitchRules) {
        if (name == rule.name) {
            // The new pitch goes into the row; onPhysicsStep hands it to the source.
            s->pitch = pf::Random::range(rule.low, rule.high);
            break;
        }
    }
    if (s->source) s->source->play();
}

void AudioManager::Stop(const std::string& name) {
    Sounds* s = FindOrWarn(name);
    if (!s) return;
    if (s->source && s->source->isPlaying()) s->source->stop();
}

void AudioManager::ChangeVolume(const std::string& name, float newVolume) {
    Sounds* s = FindOrWarn(name);
    if (!s) return;
    // The row must change too, or the next physics step would put the old volume back.
    s->volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (s->source) s->source->setVolume(s->volume);
}

void AudioManager::PlaySong(int songNumber) {
    if (songNumber == 1 || songNumber == 2) Play("MainMenuMusic");
}

void AudioManager::UpdateMixerVolume() {
    // The groups are checked separately, so a missing one does not keep the other from being set.
    if (musicEffectGroup)
        musicEffectGroup->mixer().setFloat(pf::AudioMixer::kMusicVolume,
                                           SliderToDecibels(AudioOptionsManager::musicVolume));
    else
        pf::Log::warning("AudioManager has no music group");
    if (soundEffectsGroup)
        soundEffectsGroup->mixer().setFloat(pf::AudioMixer::kEffectsVolume,
                                            SliderToDecibels(AudioOptionsManager::soundEffectolume));
    else
        pf::Log::warning("AudioManager has no effects group");
}
