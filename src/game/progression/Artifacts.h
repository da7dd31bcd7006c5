#pragma once
// The 14 artifacts found in rocks, in artifact order: horn, ancient device, bone,
// meteorite ore, book, gold stack, gold ring, purple ring, ancient dice, cheese,
// wolf claw, axe, rune, skull.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

#define ARTIFACT_STEMS(X) \
    X(horn) X(ancientDevice) X(bone) X(meteorieOre) X(book) X(goldStack) X(goldRing) X(purpleRing) \
    X(ancientDice) X(cheese) X(wolfClaw) X(axe) X(rune) X(skull)

class Artifacts : public pf::ComponentOf<Artifacts>, public IDataPersistence {
public:
    // Saved: the number found and the found flags.
#define GD_FIELD_Artifacts GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

#define GS_OWNER_Artifacts GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_Artifacts

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
