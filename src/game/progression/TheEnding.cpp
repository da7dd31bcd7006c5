/*
 * Fades a named audio track over unscaled time, sets up the finale's objects at the start and
 * copies the class's statics to and from the save record. SoundVolumeSet only starts SongVolume
 * and returns, so the volume changes over the following frames.
 */
#include "game/progression/TheEnding.h"

#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

AudioManager* TheEnding::Audio() const { return audioManager ? audioManager : AudioManager::Instance; }

void TheEnding::onCreate() {
    craftingTime = 3.0f;
    if (creditsBlackFrame) creditsBlackFrame->setActive(false);
    gameMusicFullVolume = 0.565f;
    startRoutine(Wait());
}

pf::Routine TheEnding::Wait() {
    // The flag is read after 0.8 s, so a value loaded within that time still counts.
    co_await pf::Wait{0.8f};
    if (isEndingCompleted && endingButton) endingButton->setActive(false);
}

void TheEnding::SoundVolumeSet(std::string name, bool turnDown, float startVolume, float endVolume, float fadeTime,
                               bool stopMusic) {
    startRoutine(SongVolume(std::move(name), turnDown, startVolume, endVolume, fadeTime, stopMusic));
}

pf::Routine TheEnding::SongVolume(std::string name, bool turnDown, float startVolume, float endVolume,
                                  float fadeTime, bool stopMusic) {
    const float from = turnDown ? startVolume : endVolume;
    const float to = turnDown ? endVolume : startVolume;
    float elapsed = 0.0f;
    for (;;) {
        AudioManager* audio = Audio();
        // Tested before the division below, so a fadeTime of 0 sets the final volume at once. It
        // also ends every fade exactly on its target.
        if (elapsed >= fadeTime) {
            if (audio) {
                audio->ChangeVolume(name, to);
                if (stopMusic) audio->Stop(name);
            }
            co_return;
        }
        elapsed += pf::Time::unscaledDeltaTime();
        // Going from 0.5 to 0 in 2 s, an elapsed 0.5 s gives 0.5 - 0.5 * 0.25 = 0.375.
        if (audio) audio->ChangeVolume(name, from + (to - from) * std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        co_await pf::NextFrame{};
    }
}

void TheEnding::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "TheEnding");
}

void TheEnding::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "TheEnding");
}
