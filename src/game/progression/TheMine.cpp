/*
 * Runs a repeating production cycle: Mining fills a slider over the time drawn by CycleTime, then
 * MinedMaterials draws a batch size and one metal, hands out the bars and starts the next cycle.
 * The first cycle begins in Wait when the mine is already owned, otherwise in PurchaseTheMine, and
 * ResetTheMine ends it. Purchases draw on GoldAndOreMechanics::totalGoldBars and change static
 * prices, time and yield, which are copied to and from the save. RollMetal reads the chances that
 * UpdateChances wrote last, so that method has to run again when the rock chances change.
 */
#include "game/progression/TheMine.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/Metals.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animation.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace {

using pf::setShown;
using pf::setText;

/// The single-precision factors of the two upgrade prices, widened to double.
constexpr double kTimePriceGrowth = static_cast<double>(1.42f);
constexpr double kBarsPriceGrowth = static_cast<double>(1.9f);

}  // namespace

// Points at the live chance variable, so a write through it changes the next roll. Null when
// metalByCode finds no row for the code.
float* TheMine::ChanceOf(int materialType) {
    const MetalRow* row = metalByCode(materialType);
    return row ? row->mineChance : nullptr;
}

// ---------------------------------------------------------------- start-up

void TheMine::onCreate() { startRoutine(Wait()); }

pf::Routine TheMine::Wait() {
    co_await pf::Wait{0.1f};
    if (MobileAndTesting::isMobile) {
        if (btn1Outline) btn1Outline->setEnabled(true);
        if (btn2Outline) btn2Outline->setEnabled(true);
        if (infoTooltipAnim) infoTooltipAnim->setEnabled(false);
        if (locScript) {
            // Both variants are refreshed here; after an upgrade only one is, true for the time
            // and false for the bars.
            locScript->TheMineTexts(false);
            locScript->TheMineTexts(true);
        }
        // A panel at place 1 goes to place -1, which the platform clamps to the first place.
        for (pf::SceneObject* panel : {tooltipSpeed, tooltipBars}) {
            if (!panel) continue;
            const int i = panel->siblingIndex();
            // Moves the panel two places towards the front of the sibling list, for example from 3
            // to 1. A panel at place 0 stays there.
            if (i >= 1) panel->setSiblingIndex(i - 2);
        }
        if (tooltip1Anim) tooltip1Anim->setEnabled(false);
        if (tooltip2Anim) tooltip2Anim->setEnabled(false);
        struct Place {
            pf::SceneObject* object;
            float scale;
            pf::Vec3 position;
        };
        const Place layout[] = {
            {tooltipSpeed, 0.76f, {-179, -337, 0}},
            {tooltipBars, 0.76f, {207, -337, 0}},
            {speedBUTTON, 0.58f, {-178, -447, 0}},
            {barsBUTTON, 0.58f, {207, -447, 0}},
        };
        for (const Place& p : layout) {
            if (!p.object) continue;
            p.object->setLocalScale({p.scale, p.scale, 0});
            p.object->setLocalPosition(p.position);
        }
    } else {
        if (btn1Outline) btn1Outline->setEnabled(false);
        if (btn2Outline) btn2Outline->setEnabled(false);
    }
    // Derived again from the current miningTime: 15 / 18 = 0.8333, the same value ResetTheMine
    // writes.
    mineTimeDecrase = miningTime / 18.0f;
    // Has to come before StartMining, so that the first batch is rolled from current chances.
    UpdateChances();
    if (isTheMineUnlocked) StartMining();
}

// ---------------------------------------------------------------- price texts

void TheMine::onFrame() {
    if (!MainMenu::isInTheMine) return;
    SetPriceText(mineTimePriceText, mineTimePrice, false);
    SetPriceText(mineMaterialPriceText, mineMaterialsPrice, false);
    SetPriceText(theMinePriceText, theMinePrice, true);
}

void TheMine::SetPriceText(pf::Text* text, double price, bool fixedF0) {
    if (!text) return;
    // Equality counts as affordable, matching the purchase methods, which refuse only when the
    // total is below the price.
    const char* colour = GoldAndOreMechanics::totalGoldBars >= price ? "<color=green>" : "<color=red>";
    const std::string amount = fixedF0 ? pf::NumberFormat::fixed(price, 0) : FormatNumbers::FormatPoints(price);
    text->setText(LocalizationScript::price + " " + colour + amount);
}

// ---------------------------------------------------------------- purchases

void TheMine::PlaySound(const char* name) {
    AudioManager* audio = audioManager ? audioManager : AudioManager::Instance;
    if (audio) audio->Play(name);
}

void TheMine::PurchaseTheMine() {
    if (GoldAndOreMechanics::totalGoldBars < theMinePrice) {
        PlaySound("CantAfford");
        return;
    }
    if (MobileAndTesting::isMobile) {
        setShown(tooltipSpeed, true);
        setShown(tooltipBars, true);
    }
    GoldAndOreMechanics::totalGoldBars -= theMinePrice;
    if (goldScript) goldScript->SetTotalResourcesText();
    PlaySound("Click_1");
    // Set before CheckAch, because one achievement's condition reads this flag; in the other order
    // the purchase would go unnoticed until a later check.
    isTheMineUnlocked = true;
    Achievements::CheckAch();
    setShown(mineProgressBar, true);
    setShown(mineSpeedBtn, true);
    setShown(mineOreBtn, true);
    setShown(lockedMine, false);
    setShown(purchaseMineBtn, false);
    StartMining();
}

void TheMine::UpgradeMineTime() {
    if (GoldAndOreMechanics::totalGoldBars < mineTimePrice) {
        PlaySound("CantAfford");
        return;
    }
    GoldAndOreMechanics::totalGoldBars -= mineTimePrice;
    if (goldScript) goldScript->SetTotalResourcesText();
    // Grows after the old price has been paid: 300, then about 426, then about 605.
    mineTimePrice *= kTimePriceGrowth;
    // The cut is one eighteenth of the current time, not a fixed amount, so each upgrade saves
    // less than the one before: 15 s becomes 14.17 s, then 13.38 s. The time shrinks by a ratio
    // and is not driven below zero. A cycle already running keeps its length, since Mining drew it
    // at its start.
    mineTimeDecrase = miningTime / 18.0f;
    miningTime = miningTime - mineTimeDecrase;
    PlaySound("Click_1");
    if (locScript) locScript->TheMineTexts(true);
}

void TheMine::UpgradeMinedMaterials() {
    if (GoldAndOreMechanics::totalGoldBars < mineMaterialsPrice) {
        PlaySound("CantAfford");
        return;
    }
    // Adds the stored increase before it is set to 2 below, so a loaded value is used once and
    // later upgrades add 2. From the reset state the yield goes from 2 to 4.
    barsMined += bersMinedIncrease;
    GoldAndOreMechanics::totalGoldBars -= mineMaterialsPrice;
    if (goldScript) goldScript->SetTotalResourcesText();
    bersMinedIncrease = 2;
    // From 750 the price goes to about 1425, then about 2707.
    mineMaterialsPrice *= kBarsPriceGrowth;
    PlaySound("Click_1");
    if (locScript) locScript->TheMineTexts(false);
}

void TheMine::OpenTooltip() {
    if (!MobileAndTesting::isMobile) return;
    PlaySound("UI_Click1");
    if (infoTooltip) {
        infoTooltip->setLocalScale({2.1f, 2.1f, 0});
        infoTooltip->setLocalPosition({0, 45, 0});
    }
    setShown(infoTooltip, true);
    setShown(closeInfoTooltip, true);
    setShown(infoTooltipDark, true);
}

void TheMine::CloseTooltip() {
    PlaySound("UI_Click1");
    setShown(infoTooltip, false);
    setShown(closeInfoTooltip, false);
    setShown(infoTooltipDark, false);
}

void TheMine::ResetTheMine() {
    for (pf::SceneObject* o : {tooltipBars, tooltipSpeed, mineProgressBar, mineSpeedBtn, mineOreBtn, purchaseMineBtn})
        setShown(o, false);
    setShown(lockedMine, true);
    // These values are the state before any purchase or upgrade. They are statics that SaveData
    // copies, so a save made after the reset carries them too.
    theMinePrice = 500;
    miningTime = 15;
    mineTimePrice = 300;
    mineMaterialsPrice = 750;
    isTheMineUnlocked = false;
    mineTimeDecrase = 0.8333333f;
    barsMined = 2;
    bersMinedIncrease = 2;
    // Ends the running Mining routine; without this its batch would still arrive and start another
    // cycle for a mine that is no longer owned. A pending Wait ends as well.
    stopAllRoutines();
}

// ---------------------------------------------------------------- chances

void TheMine::UpdateChances() {
    pf::Text* const goldText = chanceTexts[0];
    auto chanceText = [](float chance) { return pf::NumberFormat::fixed(chance, 1) + "%"; };
    // Until copper is purchased gold takes the whole 100 %. Its text is hidden, and the chances
    // and texts of the other metals are left untouched.
    if (!SkillTree::spawnCopper_purchased) {
        goldChance = 100.0f;
        setText(goldText, pf::NumberFormat::fixed(100.0f, 0) + "%");
        if (goldText) goldText->object().setActive(false);
        return;
    }
    // Gold gets what the unlocked metals leave. If copper is the only one, with a chunk chance of
    // 10 and a full chance of 5, its chance is 15 and gold's is 85. Type codes start at 1 for
    // gold, hence the index type - 1.
    float remainder = 100.0f;
    for (int type = 2; type <= kMetalCount; ++type) {
        if (!IsMetalUnlocked(type)) continue;
        const MetalRow& m = metalSheet()[static_cast<std::size_t>(type - 1)];
        *m.mineChance = *m.chunkChance + *m.fullChance;
        setText(chanceTexts[static_cast<std::size_t>(type - 1)], chanceText(*m.mineChance));
        remainder -= *m.mineChance;
    }
    goldChance = remainder;
    setText(goldText, chanceText(goldChance));
    // The method can run while another screen is open, so the texts are switched on only inside
    // the Mine.
    for (pf::Text* t : chanceTexts)
        if (t) t->object().setActive(MainMenu::isInTheMine);
}

// ---------------------------------------------------------------- the cycle

void TheMine::StartMining() { startRoutine(Mining()); }

float TheMine::CycleTime() {
    float factor = 1.0f;
    if (Artifacts::ancientDevice_found) {
        // The bonuses add up before they scale the device's reduction: a reduction of 0.2 with
        // bonuses of 0.25 and 0.25 gives a factor of 1 - 0.2 * 1.5 = 0.7.
        float boost = 1.0f;
        if (LevelMechanics::archaeologist_chosen) boost += LevelMechanics::archeologistIncrease;
        if (Artifacts::rune_found) boost += Artifacts::runeImproveAll;
        factor = 1.0f - Artifacts::ancientDeviceTimeReduction * boost;
    }
    // Subtracted from the factor, not multiplied into it: 0.7 with an amount of 0.1 becomes 0.6.
    if (LevelMechanics::isSignFasterMine) factor -= LevelMechanics::signFasterMineAmount;
    float t = miningTime * factor;
    // A lucky roll replaces the reduced time and starts from plain miningTime: 15 s becomes 7.5 s
    // here, or 5 s with the sign below. The sign's roll is drawn only when this one fails, so the
    // two never combine.
    if (LevelMechanics::skilledMiners_chosen && pf::Random::range(0.0f, 100.0f) < LevelMechanics::skilledMinersFastChance) {
        ++AllStats::theMine2XTriggers;
        return miningTime * 0.5f;
    }
    if (LevelMechanics::isSignChanceToMine3XFaster &&
        pf::Random::range(0.0f, 100.0f) < LevelMechanics::signMine3XFasterChance)
        return miningTime / 3.0f;
    return t;
}

pf::Routine TheMine::Mining() {
    if (mineSlider) mineSlider->setValue(0.0f);
    // Drawn once per cycle. CycleTime rolls chances and counts triggers, so calling it every frame
    // would change the length midway and inflate the statistics.
    const float total = CycleTime();
    float current = 0.0f;
    // A cycle lasts at least one frame: a time of 0 (or less) from a damaged
    // save would otherwise finish, restart and finish again without end.
    bool waited = false;
    for (;;) {
        if (current >= total && waited) {
            if (mineSlider) mineSlider->setValue(1.0f);
            // Starts the next Mining routine itself, so this one only has to end. Time beyond
            // total is not carried over.
            MinedMaterials();
            co_return;
        }
        current += pf::Time::deltaTime();
        if (mineSlider) mineSlider->setValue(std::clamp(current / total, 0.0f, 1.0f));
        co_await pf::NextFrame{};
        waited = true;
    }
}

int TheMine::BatchSize() {
    // Counted wide: a damaged save's counts must not overflow.
    long long n = barsMined;
    bool doubled = false;
    if (LevelMechanics::skilledMiners_chosen &&
        pf::Random::range(0.0f, 100.0f) < LevelMechanics::skilledMinersDoubleChance) {
        // Doubles the base yield only, before the sign's flat amount: with barsMined 4 and an
        // amount of 3 the batch is 8 + 3 = 11.
        n = 2LL * barsMined;
        doubled = true;
        ++AllStats::theMineDoubleTriggers;
    }
    if (LevelMechanics::isSignMineMoreMaterials) n += LevelMechanics::signMoreMaterialsAmount;
    if (LevelMechanics::isSignDoubleMaterialsChance) {
        const float roll = pf::Random::range(0.0f, 100.0f);
        // This doubling comes after the flat amount, so the same numbers give (4 + 3) * 2 = 14.
        // The doubled flag keeps a batch from being doubled twice, though the roll is drawn either
        // way.
        if (roll < static_cast<float>(LevelMechanics::signDoubleMaterialsChance) && !doubled) n *= 2;
    }
    return static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max()));
}

int TheMine::RollMetal() {
    // Rarest first, each over what the earlier ones leave; every unlocked metal draws.
    float bound = 100.0f;
    // Shrinking the bound keeps each metal at its stated overall chance. With 10 for the first and
    // 20 for the second, the second is rolled against 90 and reached 90 % of the time: 0.9 * 20 /
    // 90 = 20 %.
    int hit = 0;
    for (int type = kMetalCount; type >= 2; --type) {
        if (!IsMetalUnlocked(type)) continue;
        const float chance = *metalSheet()[static_cast<std::size_t>(type - 1)].mineChance;
        // The draw stands left of the hit test, so it takes place even after a hit; the test then
        // keeps the first, rarest metal.
        if (pf::Random::range(0.0f, bound) < chance && hit == 0) hit = type;
        bound -= chance;
    }
    return hit == 0 ? MaterialCode(Metal::Gold) : hit;
}

void TheMine::MinedMaterials() {
    const int bars = BatchSize();
    if (mineMinedAnim) mineMinedAnim->play();
    // Rolled once, so all bars of a batch are of the same metal and share one pop-up scale.
    const int metal = RollMetal();
    const float scale = metalSheet()[static_cast<std::size_t>(metal - 1)].popUpScale;
    for (int i = 0; i < bars; ++i) {
        // With the Mine open each bar becomes a pooled pop-up placed at random, and this method
        // credits nothing for it. Otherwise the bars go straight to goldScript, one at a time.
        if (MainMenu::isInTheMine && ObjectPool::instance) {
            pf::SceneObject* popUp = ObjectPool::instance->GetTheMineMaterialFromPool();
            if (!popUp) continue;
            const int x = pf::Random::range(-120, -30);
            const int y = pf::Random::range(-75, 60);
            popUp->setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            popUp->setLocalScale({scale, scale, 0});
        } else if (goldScript) {
            goldScript->GiveGoldBar(1, metal);
        }
    }
    // Closes the loop. A call from outside Mining while a cycle is running would leave two cycles
    // going side by side.
    StartMining();
}

// ---------------------------------------------------------------- saving

void TheMine::LoadData(const GameData& data) {
    // Copies values only and starts nothing; Wait reads isTheMineUnlocked afterwards to decide
    // whether to mine.
    CopyStaticsFromRecord(data, "TheMine");
}

void TheMine::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "TheMine");
}
