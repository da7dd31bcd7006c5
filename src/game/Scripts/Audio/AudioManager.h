#pragma once
// The named-sound player: one audio source per row of the sound table, routed
// to the effects or the music group; plays, stops and re-levels sounds by name.
#include <string>
#include <vector>

#include "game/Scripts/Audio/Sounds.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

namespace pf {
class AudioMixerGroup;
}

/// The scene references of AudioManager, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define AUDIOMANAGER_SCENE_REFS(X)                         \
    /* Music group; its mixer exposes "Music Volume". */   \
    X(musicEffectGroup, pf::AudioMixerGroup*)              \
    /* Effects group; its mixer exposes "Audio Volume". */ \
    X(soundEffectsGroup, pf::AudioMixerGroup*)

class AudioManager : public pf::ComponentOf<AudioManager> {
public:
#define GS_OWNER_AudioManager GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_AudioManager

    AUDIOMANAGER_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
    /// The sound table. The first row with a name wins.
    std::vector<Sounds> sounds;

    void onCreate() override;
    void onPhysicsStep() override;

    /// Plays the named sound from its start (restarting it if it plays).
    void Play(const std::string& name);
    /// Stops the named sound if it plays.
    void Stop(const std::string& name);
    /// Sets the named sound's volume, clamped to 0..1.
    void ChangeVolume(const std::string& name, float newVolume);
    /// 1 or 2: the menu music; any other number does nothing.
    void PlaySong(int songNumber);
    /// Puts the two stored slider values into the mixer groups, in decibels.
    void UpdateMixerVolume();

    /// The first row with this name, or nullptr.
    Sounds* Find(const std::string& name);

private:
    pf::Routine Wait();
    Sounds* FindOrWarn(const std::string& name);
};
