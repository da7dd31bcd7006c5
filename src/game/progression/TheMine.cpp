#include "game/progression/TheMine.h"

#include "game/Scripts/Saving/GameData.h"

void TheMine::LoadData(const GameData& data) {
#define GD_FIELD_TheMine GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void TheMine::SaveData(GameData& data) {
#define GD_FIELD_TheMine GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
