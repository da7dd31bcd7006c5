#include "game/progression/TheEnding.h"

#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "platform/Time.h"

void TheEnding::onCreate() { gameMusicFullVolume = 0.565f; }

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
        AudioManager* audio = audioManager ? audioManager : AudioManager::Instance;
        if (elapsed >= fadeTime) {
            if (audio) {
                audio->ChangeVolume(name, to);
                if (stopMusic) audio->Stop(name);
            }
            co_return;
        }
        elapsed += pf::Time::unscaledDeltaTime();
        if (audio) audio->ChangeVolume(name, from + (to - from) * std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        co_await pf::NextFrame{};
    }
}

void TheEnding::LoadData(const GameData& data) {
#define GD_FIELD_TheEnding GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void TheEnding::SaveData(GameData& data) {
#define GD_FIELD_TheEnding GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
