#pragma once
// Experience, levels, talent points and the deck of 20 talent cards. Experience
// is held in hundredths of the shown value: the first level needs 1.0 (shown as 100).
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class LevelMechanics : public pf::ComponentOf<LevelMechanics>, public IDataPersistence {
public:
    // ---- saved (statics; currentXP and xpNeedForNextLvl are instance fields below) ----
#define GD_FIELD_LevelMechanics GD_DECLARE_STATIC
#define GD_MEMBER_LevelMechanics(type, name, value)
#include "game/Scripts/Saving/OwnerFields.inc"

#define GS_OWNER_LevelMechanics GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_LevelMechanics

    // ---- instance state ----
#define GD_FIELD_LevelMechanics(type, name, value)
#define GD_MEMBER_LevelMechanics GD_DECLARE_MEMBER
#include "game/Scripts/Saving/OwnerFields.inc"
    /// Talent numbers of the three slots of the hand on screen, 0 for empty.
    int card1Number = 0;
    int card2Number = 0;
    int card3Number = 0;
    int cardsChosen = 0;
    int cardNumberToMove = 0;
    int startCardsAdded = 0;
    bool setSpecificCards = false;
    /// Kind of the current sign buff, 0 for none, 1 to 4.
    int signBuff = 0;

    /// Assigns the talent constants and the neutral effect values.
    static void SetOriginalStats();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
