/*
 * Keeps each metal's run ore and saved bars, and the texts that show them. The metal sheet links a
 * material code to its counters and text members, so the methods loop over it or look up one row
 * instead of branching per metal. Credits are multiplied by the worth factor before they reach a
 * counter and the lifetime statistics. After a short start delay, a per-frame check lifts negative
 * bars to zero.
 */
#include "game/state/GoldAndOreMechanics.h"

#include <iterator>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Math.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using pf::setText;

using Ledger = GoldAndOreMechanics;

/// Worth of an amount, formed in single precision as the game always has.
double Worth(int amount) {
    // The potion's bonus is added to the multiplier, not multiplied with it: 1.5 plus 0.5 makes 3
    // units worth 6.
    float perUnit = SkillTree::materialsTotalWorth + SetRockScreen::potionMaterialWorthMore_increase;
    float worth = perUnit * static_cast<float>(amount);
    return static_cast<double>(worth);
}

/// Gold-stack doubling every Nth credit: fewer with the rune and the archaeologist.
int GoldStackThreshold() {
    // The reductions stack: 24 with the rune, 23 with the archaeologist, 22 with both.
    int threshold = 25;
    if (Artifacts::rune_found) threshold -= 1;
    if (LevelMechanics::archaeologist_chosen) threshold -= 2;
    return threshold;
}

// Scales x and y only and keeps the depth scale. The text must not be null.
void SetScale(pf::Text* text, float s) {
    pf::SceneObject& o = text->object();
    pf::Vec3 scale = o.localScale();
    o.setLocalScale({s, s, scale.z});
}

}  // namespace

// Returns a pointer to the live counter, so writing through it changes the ledger itself.
double* GoldAndOreMechanics::OreCounter(int materialType) {
    const MetalRow* m = metalByCode(materialType);
    return m ? m->ore : nullptr;
}

double* GoldAndOreMechanics::BarCounter(int materialType) {
    const MetalRow* m = metalByCode(materialType);
    return m ? m->bars : nullptr;
}

pf::Text* GoldAndOreMechanics::OreText(int materialType) const {
    const MetalRow* m = metalByCode(materialType);
    return m ? this->*(m->oreText) : nullptr;
}

pf::Text* GoldAndOreMechanics::BarText(int materialType) const {
    const MetalRow* m = metalByCode(materialType);
    return m ? this->*(m->barText) : nullptr;
}

void GoldAndOreMechanics::remapReferences(const pf::CloneMap& map) {
    for (const MetalRow& m : metalSheet()) {
        this->*(m.oreText) = map.fix(this->*(m.oreText));
        this->*(m.barText) = map.fix(this->*(m.barText));
    }
}

// Only the gold ore is zeroed here; ResetStuff clears all metals.
void GoldAndOreMechanics::onStart() {
    totalGoldore = 0;
    startRoutine(Wait());
}

pf::Routine GoldAndOreMechanics::Wait() {
    // Keeps the clamp in onFrame off until both waits have passed.
    checkUpdate = false;
    co_await pf::Wait{0.1f};
    // The save manager has loaded the bars by now.
    SetTotalResourcesText();
    co_await pf::Wait{1.0f};
    checkUpdate = true;
}

void GoldAndOreMechanics::onFrame() {
    if (!checkUpdate) return;
    // Spenders may leave a total below zero; it never stays there.
    for (const MetalRow& m : metalSheet())
        if (*m.bars < 0) *m.bars = 0;
}

// Hammer and gold stack multiply together, so 3 ore can become 12, and each counts as its own
// doubling in the statistics. The random doubling applies only when neither did. Worth is taken
// last, from the doubled amount.
void GoldAndOreMechanics::GiveMaterialOre(int materialType, int materialAmount) {
    int amount = materialAmount;
    bool doubled = false;
    // Every rock the hammer struck doubles one later credit, of any metal.
    if (LevelMechanics::itsHammerTime_chosen && LevelMechanics::rocksMinedByHammer >= 1) {
        LevelMechanics::rocksMinedByHammer -= 1;
        amount *= 2;
        AllStats::doubleOreGained += 1;
        doubled = true;
    }
    if (Artifacts::goldStack_found) {
        goldSackIncrement += 1;
        // Tests with >= because the threshold can drop between credits: a count of 24 under a
        // threshold of 25 still triggers on the next credit after the rune lowers it to 24.
        if (goldSackIncrement >= GoldStackThreshold()) {
            goldSackIncrement = 0;
            amount *= 2;
            AllStats::doubleOreGained += 1;
            doubled = true;
        }
    }
    // The roll is drawn on every credit, doubled or not, so the random sequence
    // does not depend on the other rules.
    int r = pf::Random::range(0, 100);
    // Strictly greater, so a chance of 5 wins on draws 0 to 4 and a chance of 0 on none.
    if (!doubled && SkillTree::doubleXpAndGoldChance + SetRockScreen::potionDoubleChance_increase > static_cast<float>(r)) {
        amount *= 2;
        AllStats::doubleOreGained += 1;
    }
    double worth = Worth(amount);
    if (const MetalRow* m = metalByCode(materialType)) {
        *m->ore += worth;
        setText(this->*(m->oreText), FormatNumbers::FormatPoints(*m->ore));
    }
    // Counted outside the lookup, so a code without a metal row still adds to the lifetime total.
    AllStats::oresMined += worth;
}

void GoldAndOreMechanics::GiveGoldBar(int materialAmount, int materialType) {
    double worth = Worth(materialAmount);
    if (const MetalRow* m = metalByCode(materialType)) {
        *m->bars += worth;
        // Starts the pulse on the hub text; the new number is written by SetTotalResourcesText
        // below.
        ScaleTotalGoldText(this->*(m->barText));
    }
    AllStats::bardMinedTHEMINE += worth;
    SetTotalResourcesText();
}

void GoldAndOreMechanics::SetTotalResourcesText() {
    for (const MetalRow& m : metalSheet()) setText(this->*(m.barText), FormatNumbers::FormatPoints(*m.bars));
}

void GoldAndOreMechanics::ScaleTotalGoldText(pf::Text* text) {
    if (text) startRoutine(ScaleGoldTextAnim(text, 1.0f));
}

void GoldAndOreMechanics::ScaleGoldAnim(int materialType) {
    if (pf::Text* text = OreText(materialType)) startRoutine(ScaleGoldTextAnim(text, 1.4f));
}

// Grows the text to a random peak of 1.1 to 1.4 times the start scale, then shrinks it back. A
// start of 1.4 peaks between 1.54 and 1.96 and ends at 1.4, not at 1.
pf::Routine GoldAndOreMechanics::ScaleGoldTextAnim(pf::Text* textToScale, float startScale) {
    SetScale(textToScale, startScale);
    float target = pf::Random::range(startScale * 1.1f, startScale * 1.4f);
    float growTime = pf::Random::range(0.06f, 0.12f);
    float elapsed = 0;
    while (growTime > elapsed) {
        elapsed += pf::Time::deltaTime();
        // The last frame usually overshoots the duration; clamping stops the scale from passing
        // its target.
        float t = pf::clamp01(elapsed / growTime);
        SetScale(textToScale, startScale + (target - startScale) * t);
        co_await pf::NextFrame{};
    }
    SetScale(textToScale, target);
    float shrinkTime = pf::Random::range(0.06f, 0.12f);
    elapsed = 0;
    while (shrinkTime > elapsed) {
        elapsed += pf::Time::deltaTime();
        float t = pf::clamp01(elapsed / shrinkTime);
        SetScale(textToScale, target + (startScale - target) * t);
        co_await pf::NextFrame{};
    }
    SetScale(textToScale, startScale);
}

// All counters are cleared before the texts are written from them.
void GoldAndOreMechanics::ResetStuff() {
    for (const MetalRow& m : metalSheet()) *m.ore = 0;
    for (const MetalRow& m : metalSheet()) setText(this->*(m.oreText), pf::NumberFormat::fixed(*m.ore, 0));
}

// Sets the small starting value rather than zero, then rewrites the hub texts at once.
void GoldAndOreMechanics::ResetBars() {
    for (const MetalRow& m : metalSheet()) *m.bars = kStartingBars;
    SetTotalResourcesText();
}

void GoldAndOreMechanics::TestingButtons(int buttonType) {
    auto addToEvery = [](double amount) {
        for (const MetalRow& m : metalSheet()) *m.bars += amount;
    };
    switch (buttonType) {
        case 1: totalGoldBars += 2000; break;
        case 2: totalGoldBars += 100000; break;
        case 3: addToEvery(1000); break;
        case 4: addToEvery(100000); break;
        case 5: addToEvery(1000000); break;
        case 6: LevelMechanics::totalTalentPoints += 10; break;
        // Any other number empties the bars of every metal.
        default:
            for (const MetalRow& m : metalSheet()) *m.bars = 0;
            break;
    }
}

// Restores the saved statics only; the texts are written later, by the routine that onStart
// launches.
void GoldAndOreMechanics::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "GoldAndOreMechanics");
}

void GoldAndOreMechanics::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "GoldAndOreMechanics");
}
