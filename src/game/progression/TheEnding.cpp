#include "game/progression/TheEnding.h"

#include "game/Scripts/Saving/GameData.h"

void TheEnding::LoadData(const GameData& data) {
#define GD_FIELD_TheEnding GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void TheEnding::SaveData(GameData& data) {
#define GD_FIELD_TheEnding GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
