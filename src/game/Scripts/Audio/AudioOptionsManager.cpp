#include "game/Scripts/Audio/AudioOptionsManager.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/ui/Slider.h"

namespace {

void UpdateMixer() {
    if (AudioManager::Instance)
        AudioManager::Instance->UpdateMixerVolume();
    else
        pf::Log::warning("AudioOptionsManager found no AudioManager");
}

}  // namespace

void AudioOptionsManager::remapReferences(const pf::CloneMap& map) {
    audioSlider = map.fix(audioSlider);
    musicSlider = map.fix(musicSlider);
}

void AudioOptionsManager::onStart() {
    if (!audioSlider || !musicSlider) {
        pf::Log::warning("AudioOptionsManager has no sliders");
        return;
    }
    // Setting a slider runs its handler, which stores the value and sets the
    // mixer; effects first, then music.
    audioSlider->setValue(pf::Settings::getFloat("saveAudio", kDefaultVolume));
    musicSlider->setValue(pf::Settings::getFloat("saveMusic", kDefaultVolume));
    // A stored value outside the sliders' range (a hand edit) is kept as the
    // value the slider took; an unchanged one is not written again.
    pf::Settings::setFloat("saveAudio", audioSlider->value());
    pf::Settings::setFloat("saveMusic", musicSlider->value());
    // A slider already standing at its minimum does not report a change, so
    // silence is applied here.
    if (audioSlider->value() == kSliderMinimum) {
        soundEffectolume = kSliderMinimum;
        UpdateMixer();
    }
    if (musicSlider->value() == kSliderMinimum) {
        musicVolume = kSliderMinimum;
        UpdateMixer();
    }
}

void AudioOptionsManager::OnAudioSliderValueChange(float value) {
    soundEffectolume = value;
    if (audioSlider) pf::Settings::setFloat("saveAudio", audioSlider->value());
    UpdateMixer();
}

void AudioOptionsManager::OnMusicSliderValueChance(float value) {
    musicVolume = value;
    if (musicSlider) pf::Settings::setFloat("saveMusic", musicSlider->value());
    UpdateMixer();
}
