/*
 * Saves and restores the level and talent state, sets the talent constants and rebuilds the talent
 * screen at start-up. The statics go through the shared record helpers, while the instance fields
 * are copied by byte offset through a small table. At creation the neutral values are set first,
 * and a delayed routine then puts the chosen talents' effects on top and deals the hand of cards
 * again if the player had left in the middle of a choice.
 */
#include "game/progression/LevelMechanics.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/state/MobileAndTesting.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"

namespace {

using pf::setShown;

// The instance fields of the save record, by their place in a record.
struct MemberRow {
    std::size_t offset;
    float LevelMechanics::*member;
};
// Generated from the shared field list, so a new instance field joins loading and saving without
// an edit here. The member pointer is typed float, so an instance field of another type does not
// compile.
const MemberRow kMemberRows[] = {
#define GD_MEMBER_LevelMechanics(type, name, value) {offsetof(GameData, name), &LevelMechanics::name},
#include "game/Scripts/Saving/OwnerFields.inc"
};

float& RecordFloat(GameData& data, std::size_t offset) {
    // Reads the record as raw bytes, so the offset must come from kMemberRows, where offsetof
    // names a field of GameData; nothing checks it at run time.
    return *reinterpret_cast<float*>(reinterpret_cast<char*>(&data) + offset);
}
float RecordFloat(const GameData& data, std::size_t offset) {
    return *reinterpret_cast<const float*>(reinterpret_cast<const char*>(&data) + offset);
}

}  // namespace

void LevelMechanics::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "LevelMechanics");
    for (const MemberRow& row : kMemberRows) this->*row.member = RecordFloat(data, row.offset);
}

void LevelMechanics::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "LevelMechanics");
    for (const MemberRow& row : kMemberRows) RecordFloat(data, row.offset) = this->*row.member;
}

void LevelMechanics::SetOriginalStats() {
    talentLevelHpIncrease = 2;
    archeologistIncreaseDISPLAY = 0.08f;
    blacksmithDecreaseDISPLAY = 0.75f;
    shapeShifterSizeIncreaseDISPLAY = 0.06f;
    totalChestMaterials = 25;
    totalGoldenChestMaterials = 50;
    rockSpawnChance = 0.6f;
    skilledMinersFastChance = 10.0f;
    skilledMinersDoubleChance = 8.0f;
    bigMiningAreaChance = 7.0f;
    bigMiningAreaTime = 3.0f;
    hammerChance = 0.4f;
    midasTouchChance = 20;
    midasTouchSpawnChance = 25;
    zeusChance = 5;
    zeusLightningAmount = 15;
    energiDrinkChance = 7;
    energiDrinkTime = 3;
    flowerIncrease = 0.015f;
    inflationBurstIncrease = 0.4f;
    steamSaleDiscount = 1.0f;
    // The effect values at the end are neutral: prices are multiplied by blacksmithDecrease, so it
    // rests at 1, while the size and archeologist bonuses are added and rest at 0. Wait applies
    // the chosen talents over them, so calling this later without reapplying those talents would
    // drop their effects.
    blacksmithDecrease = 1.0f;
    shapeShifterSizeIncrease = 0.0f;
    archeologistIncrease = 0.0f;
}

void LevelMechanics::onCreate() {
    SetOriginalStats();
    startRoutine(Wait());
}

pf::Routine LevelMechanics::Wait() {
    co_await pf::Wait{0.1f};
    // Touch devices show the circle hints and open the tooltips with buttons, not by hovering.
    const bool touch = MobileAndTesting::isMobile;
    if (touch)
        for (pf::Animation* a : {potionTooltipAnim, talentTooltipAnim, talentLevelAnim})
            if (a) a->setEnabled(false);
    setShown(goldenCursorCard, !touch);
    setShown(goldenCursorLeft, !touch);
    setShown(goldenCircleCard, touch);
    setShown(goldenCircleLeft, touch);

    for (int n = 1; n <= kTalentCount; ++n) {
        if (!IsChosen(n)) continue;
        setShown(badges[static_cast<std::size_t>(n - 1)], true);
        // False marks a restore rather than a fresh choice, as the effect values were put back to
        // neutral in onCreate.
        ApplyTalent(n, false);
    }

    bool restored = false;
    if (isInChoose1) {
        setShown(unlockParent, false);
        setShown(blockBtn, true);
        setShown(choose1Parent, true);
        for (pf::Animation* cover : lockedTalents)
            if (cover) cover->playFromStart("RemoveBlockedCard");
        // Zero means an empty slot, so a hand is only rebuilt when all three picks were saved.
        // Otherwise restored stays false and a new deck is prepared further down.
        if (talentCard1Picked != 0 && talentCard2Picked != 0 && talentCard3Picked != 0) {
            // The revealed hand comes back with the same cards in the same slots.
            setSpecificCards = true;
            AddTalentCards();
            // SetCard is told through startCardsAdded which slot it is filling, so the number has
            // to be set before each call. With cardsLeft at 2, slots 1 and 2 are dealt again and
            // slot 3 is left out.
            startCardsAdded = 1;
            SetCard();
            if (cardsLeft > 1) {
                startCardsAdded = 2;
                SetCard();
            }
            if (cardsLeft > 2) {
                startCardsAdded = 3;
                SetCard();
            }
            restored = true;
        }
    }
    if (!restored) {
        setSpecificCards = false;
        AddTalentCards();
    }
    SetTalentTexts();
}

void LevelMechanics::play(const char* sound) {
    // Without an audio manager in the scene the sound is skipped.
    if (audioManager) audioManager->Play(sound);
}
