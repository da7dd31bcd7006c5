#pragma once
// The two volume sliders of the settings frame. Their values are kept in the
// stored settings (not the save file) and set the mixer groups in decibels.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

namespace pf {
class Slider;
}

/// The scene references of AudioOptionsManager, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define AUDIOOPTIONSMANAGER_SCENE_REFS(X)                          \
    /* Both with the range kSliderMinimum..1, set in the scene. */ \
    X(audioSlider, pf::Slider*)                                    \
    X(musicSlider, pf::Slider*)

class AudioOptionsManager : public pf::ComponentOf<AudioOptionsManager> {
public:
    /// The sliders' lowest value: -80 dB, silence.
    static constexpr float kSliderMinimum = 0.0001f;
    /// Value of a stored key that is absent.
    static constexpr float kDefaultVolume = 0.5f;

#define GS_OWNER_AudioOptionsManager GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_AudioOptionsManager

    AUDIOOPTIONSMANAGER_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    void onStart() override;
    void remapReferences(const pf::CloneMap& map) override;

    /// Bound to the effects slider's value change.
    void OnAudioSliderValueChange(float value);
    /// Bound to the music slider's value change.
    void OnMusicSliderValueChance(float value);
};
