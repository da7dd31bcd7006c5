#include "game/state/AllStats.h"

#include "game/Scripts/Saving/GameData.h"

void AllStats::LoadData(const GameData& data) {
#define GD_FIELD_AllStats GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void AllStats::SaveData(GameData& data) {
#define GD_FIELD_AllStats GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
