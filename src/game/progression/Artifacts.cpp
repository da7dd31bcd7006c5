#include "game/progression/Artifacts.h"

#include "game/Scripts/Saving/GameData.h"

void Artifacts::LoadData(const GameData& data) {
#define GD_FIELD_Artifacts GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void Artifacts::SaveData(GameData& data) {
#define GD_FIELD_Artifacts GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
