#include "game/front/Tutorial.h"

#include "game/Scripts/Saving/GameData.h"

void Tutorial::LoadData(const GameData& data) {
#define GD_FIELD_Tutorial GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void Tutorial::SaveData(GameData& data) {
#define GD_FIELD_Tutorial GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
