#pragma once
// The finale. Its state is read long before any finale: the menu music's full
// volume and whether the finale has been completed.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class TheEnding : public pf::ComponentOf<TheEnding>, public IDataPersistence {
public:
    /// The finale's big rock has broken.
    static inline bool bigRockBroken = false;
    /// The finale sequence has been started for the broken big rock.
    static inline bool broken = false;
    // Saved: the finale has been played up to its credits.
#define GD_FIELD_TheEnding GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"
    /// Full volume of "MainMenuMusic".
    static inline float gameMusicFullVolume = 0.565f;

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
