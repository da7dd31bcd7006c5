#include "game/state/GoldAndOreMechanics.h"

#include "game/Scripts/Saving/GameData.h"

void GoldAndOreMechanics::LoadData(const GameData& data) {
#define GD_FIELD_GoldAndOreMechanics GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void GoldAndOreMechanics::SaveData(GameData& data) {
#define GD_FIELD_GoldAndOreMechanics GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
