#pragma once
// The finale. Its state is read long before any finale: the menu music's full
// volume and whether the finale has been completed.
#include "game/Scripts/Saving/IDataPersistence.h"
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class AudioManager;

class TheEnding : public pf::ComponentOf<TheEnding>, public IDataPersistence {
public:
#define GS_OWNER_TheEnding GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheEnding
    // Saved: the finale has been played up to its credits.
#define GD_FIELD_TheEnding GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    /// The sound player the fades write to (set in the scene; AudioManager::Instance otherwise).
    AudioManager* audioManager = nullptr;

    void onCreate() override;

    /// Fades a named track on unscaled time: from startVolume to endVolume with
    /// turnDown set, the other way round without it; stops it at the end with
    /// stopMusic. Starts one fade routine on this component and returns.
    void SoundVolumeSet(std::string name, bool turnDown, float startVolume, float endVolume, float fadeTime,
                        bool stopMusic);
    /// The fade itself; the finale starts it directly for its own fades.
    pf::Routine SongVolume(std::string name, bool turnDown, float startVolume, float endVolume, float fadeTime,
                           bool stopMusic);

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
