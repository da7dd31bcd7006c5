#pragma once
// The one-time tutorial frames. Holds the six flags of the OK buttons pressed.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class Tutorial : public pf::ComponentOf<Tutorial>, public IDataPersistence {
public:
    // Saved: which tutorial frames were confirmed.
#define GD_FIELD_Tutorial GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
