#include "game/progression/TheAnvil.h"

#include "game/Scripts/Saving/GameData.h"

void TheAnvil::LoadData(const GameData& data) {
#define GD_FIELD_TheAnvil GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void TheAnvil::SaveData(GameData& data) {
#define GD_FIELD_TheAnvil GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
