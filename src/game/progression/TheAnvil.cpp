/*
 * Runs the anvil: browsing the pickaxes, crafting one by holding a button, equipping it, and
 * working out its effective stats and mining area. Flags, stats, prices, skins and names sit in
 * static fields reached through tables by pickaxe number 1..14, whereas pickaxeNumber, the one
 * being browsed, counts from 0. Start-up mends the loaded flags, fills prices and stats, and only
 * then equips. From there onFrame drives crafting and equipping, EquipPickaxe stores the base
 * stats and has the factors applied, and CheckPickaxes redraws the panel after each change.
 */
#include "game/progression/TheAnvil.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/achievements/Achievements.h"
#include "game/progression/anvil/CraftMobileButton.h"
#include "game/run/SetRockScreen.h"
#include "game/state/FormatNumbers.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace {

using pf::setShown;
using pf::setText;

using pf::SceneObject;

constexpr int kPickaxes = anvil::kPickaxeCount;
constexpr int kSkinned = kPickaxes - 1;  // the diamond pickaxe has no skins
constexpr int kRightButton = 1;

// ---- the per-pickaxe statics, walked by number ----
struct PickaxeStatics {
    bool* crafted;
    bool* equipped;
    float* mineTime;
    float* minePower;
    float* twoXChance;
    float* miningAreaSize;
};
// Generated from the pickaxe list so that entry k - 1 belongs to pickaxe k. The macro pastes the
// number into the member names, which saves a switch over fourteen sets of fields.
const PickaxeStatics kStatics[] = {
#define PICKAXE(k, t, p, d, a)                                                                         \
    {&TheAnvil::pickaxe##k##_crafted,  &TheAnvil::pickaxe##k##_equipped, &TheAnvil::pickaxe##k##_mineTime, \
     &TheAnvil::pickaxe##k##_minePower, &TheAnvil::pickaxe##k##_2XChance, &TheAnvil::pickaxe##k##_miningAreaSize},
#include "game/progression/anvil/Pickaxes.def"
};
static_assert(std::size(kStatics) == kPickaxes);

// The cost fields in the order of the price rows.
double* const kCostFields[] = {
#define PICKAXE_PRICE(k, metal, bars) &TheAnvil::pickaxe##k##_##metal##Price,
#include "game/progression/anvil/Pickaxes.def"
};
// EffectiveCost and CanAfford use one index for both tables, so a price row without its cost
// field, or the reverse, has to stop the build.
static_assert(std::size(kCostFields) == std::size(anvil::kPriceRows));

int* const kSkinChoices[] = {
    &TheAnvil::pickaxe1_skinsChosen,  &TheAnvil::pickaxe2_skinsChosen,  &TheAnvil::pickaxe3_skinsChosen,
    &TheAnvil::pickaxe4_skinsChosen,  &TheAnvil::pickaxe5_skinsChosen,  &TheAnvil::pickaxe6_skinsChosen,
    &TheAnvil::pickaxe7_skinsChosen,  &TheAnvil::pickaxe8_skinsChosen,  &TheAnvil::pickaxe9_skinsChosen,
    &TheAnvil::pickaxe10_skinsChosen, &TheAnvil::pickaxe11_skinsChosen, &TheAnvil::pickaxe12_skinsChosen,
    &TheAnvil::pickaxe13_skinsChosen,
};
static_assert(std::size(kSkinChoices) == kSkinned);

const std::string* const kPickaxeNames[] = {
    &LocalizationScript::pickaxe1_name,  &LocalizationScript::pickaxe2_name,  &LocalizationScript::pickaxe3_name,
    &LocalizationScript::pickaxe4_name,  &LocalizationScript::pickaxe5_name,  &LocalizationScript::pickaxe6_name,
    &LocalizationScript::pickaxe7_name,  &LocalizationScript::pickaxe8_name,  &LocalizationScript::pickaxe9_name,
    &LocalizationScript::pickaxe10_name, &LocalizationScript::pickaxe11_name, &LocalizationScript::pickaxe12_name,
    &LocalizationScript::pickaxe13_name, &LocalizationScript::pickaxe14_name,
};
static_assert(std::size(kPickaxeNames) == kPickaxes);

// Takes a pickaxe number from 1 and does no range check; callers with an unchecked number have to
// test it first, as IsCrafted and IsEquipped do.
const PickaxeStatics& statics(int k) { return kStatics[k - 1]; }

// These overloads switch the object that carries the text or image, so the panel code can hide any
// kind of element through one name and need not test for missing references.
void setShown(pf::Text* t, bool on) {
    if (t) t->object().setActive(on);
}
void setShown(pf::Image* i, bool on) {
    if (i) i->object().setActive(on);
}
// The stat factors that every display of a pickaxe's stats applies.
struct StatFactors {
    float r, s, m, p, c, h;
};
// Gathers the factors in one place so that the equipped stats and the compared stats are built
// from the same values. The wolf claw counts only once found, and the rune and the archeologist
// talent strengthen it: 0.06 * (0.05 + 1 + 0) = 0.063 with the rune and no talent.
StatFactors currentFactors() {
    StatFactors f{};
    f.r = SkillTree::reducePickaxeMineTime;
    f.s = SkillTree::improvedPickaxeStrength;
    f.m = SkillTree::miningAreaSize;
    f.p = SetRockScreen::potionPickaxeStats_increase;
    f.c = Artifacts::wolfClaw_found
              ? Artifacts::clawChance * (Artifacts::runeImproveAll + 1.0f + LevelMechanics::archeologistIncrease)
              : 0.0f;
    f.h = LevelMechanics::shapeShifterSizeIncrease;
    return f;
}

std::string secondsText(float v) {
    // The language is raised to at least 1 because the text table answers an index outside its
    // range with an empty text, which would lose the number as well as the unit.
    return pf::compose(texts::get("mineTimeValue", std::max(1, LocalizationScript::SetFlagLanguage())),
                       pf::NumberFormat::fixed(v, 2));
}
std::string percentText(float v) { return pf::NumberFormat::fixed(v, 2) + "%"; }

}  // namespace

// ================= state =================

bool TheAnvil::IsCrafted(int k) { return k >= 1 && k <= kPickaxes && *statics(k).crafted; }
bool TheAnvil::IsEquipped(int k) { return k >= 1 && k <= kPickaxes && *statics(k).equipped; }

int TheAnvil::EquippedNumber() {
    for (int k = 1; k <= kPickaxes; ++k)
        if (*statics(k).equipped) return k;
    // Falls back to the starting pickaxe when no flag is set, so callers can always index with the
    // result.
    return 1;
}

// Applies the blacksmith factor on reading, leaving the stored price undiscounted, so the discount
// cannot compound. A price of 200 with a factor of 0.75 comes to 150. A metal the pickaxe does not
// need costs 0.
double TheAnvil::EffectiveCost(int k, int metal) {
    for (std::size_t i = 0; i < std::size(anvil::kPriceRows); ++i) {
        const anvil::PriceRow& r = anvil::kPriceRows[i];
        if (r.pickaxe == k && r.metal == metal)
            return *kCostFields[i] * static_cast<double>(LevelMechanics::blacksmithDecrease);
    }
    return 0;
}

bool TheAnvil::CanAfford(int k) {
    bool any = false;
    for (std::size_t i = 0; i < std::size(anvil::kPriceRows); ++i) {
        const anvil::PriceRow& r = anvil::kPriceRows[i];
        if (r.pickaxe != k) continue;
        // Remembers that a price row was found. A pickaxe without any would otherwise pass every
        // test and count as affordable; it returns false instead. One metal that is short, or that
        // has no counter, is enough to refuse.
        any = true;
        const double* bars = GoldAndOreMechanics::BarCounter(r.metal);
        if (!bars || *bars < *kCostFields[i] * static_cast<double>(LevelMechanics::blacksmithDecrease)) return false;
    }
    return any;
}

// Brings the loaded flags back to what the rest of the class relies on: skin choices that are
// valid indices, a crafted starting pickaxe and exactly one equipped pickaxe that is also crafted.
void TheAnvil::RepairLoadedState() {
    for (int* choice : kSkinChoices) {
        if (*choice < 0 || *choice > 2) {
            pf::Log::warning("TheAnvil: a skin choice outside 0..2 was set to 0");
            *choice = 0;
        }
    }
    if (!pickaxe1_crafted) {
        pf::Log::warning("TheAnvil: the starting pickaxe was not crafted; it is again");
        pickaxe1_crafted = true;
    }
    // Exactly one crafted pickaxe is equipped: the highest-ranked crafted one among
    // those marked equipped, else the starting pickaxe.
    int keep = 0;
    int marked = 0;
    for (int k = 1; k <= kPickaxes; ++k) {
        if (!*statics(k).equipped) continue;
        ++marked;
        // Numbers rise through the loop, so the last match stays. With 3, 5 and 9 marked equipped
        // but only 3 and 5 crafted, marked is 3 and keep ends at 5.
        if (*statics(k).crafted) keep = k;
    }
    // A single mark is accepted only if its pickaxe is crafted; one mark on an uncrafted pickaxe
    // leaves keep at 0 and falls through to the starting pickaxe.
    if (marked == 1 && keep != 0) return;
    if (keep == 0) keep = 1;
    pf::Log::warning("TheAnvil: the saved pickaxes had " + std::to_string(marked) +
                     " equipped; pickaxe " + std::to_string(keep) + " is now the equipped one");
    for (int k = 1; k <= kPickaxes; ++k) *statics(k).equipped = (k == keep);
}

void TheAnvil::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "TheAnvil");
}

void TheAnvil::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "TheAnvil");
}

// ================= life cycle =================

void TheAnvil::onCreate() {
    // Skins start out enabled for every device; Wait turns them off again on touch devices.
    skinsEnabled = true;
    craftingTime = 2.4f;
    setShown(skinLeftBTN, true);
    setShown(skinRightBTN, true);
    setShown(skinText, true);
    if (allSkinsFrame) allSkinsFrame->setLocalPosition({0, -7, 0});
}

void TheAnvil::onStart() { startRoutine(Wait()); }

// Finishes start-up after a short delay. The order matters: flags are mended first, prices and
// stats are filled next, and only then is a pickaxe equipped, because EquipPickaxe copies its
// stats from those fields.
pf::Routine TheAnvil::Wait() {
    co_await pf::Wait{0.2f};
    // A save that breaks the anvil's rules is mended here, before anything is equipped from it.
    RepairLoadedState();
    if (MobileAndTesting::isMobile) {
        setShown(pcCursorImage, false);
        setShown(mobileCircleBtn, true);
        skinsEnabled = false;
        SetSkinsOff(true);
    } else {
        setShown(pcCursorImage, true);
        setShown(mobileCircleBtn, false);
    }
    // Writes the undiscounted prices over whatever the fields held, so a change to the price list
    // takes effect at the next start.
    for (std::size_t i = 0; i < std::size(anvil::kPriceRows); ++i) *kCostFields[i] = anvil::kPriceRows[i].bars;
    collTime = 0.04f;
    for (int k = 1; k <= kPickaxes; ++k) {
        if (!*statics(k).crafted) continue;
        SetImageToWhite(topImages[k - 1]);
        SetImageToWhite(craftImages[k - 1]);
    }
    for (int k = 1; k <= kPickaxes; ++k) {
        const PickaxeCatalogueEntry& e = kPickaxeCatalogue[static_cast<std::size_t>(k - 1)];
        *statics(k).mineTime = e.mineTime;
        *statics(k).minePower = e.minePower;
        *statics(k).twoXChance = e.twoXChance;
        *statics(k).miningAreaSize = e.miningAreaSize;
    }
    CheckPickaxes();
    for (int k = 1; k <= kPickaxes; ++k) {
        if (!*statics(k).equipped) continue;
        EquipPickaxe(k - 1);
        if (k == 1) {
            pickaxeNumber = 0;
        } else {
            // PickaxeSlection moves one step before it draws, so the position is set one short.
            // For pickaxe 5 it starts at 3 and the step right lands on index 4, which is pickaxe
            // 5.
            pickaxeNumber = k - 2;
            PickaxeSlection(true);
        }
    }
    // Switched on last, after the equip and browse calls of start-up, both of which play their
    // sounds only when this is set.
    playSound = true;
}

void TheAnvil::onFrame() {
    // Stays ahead of the early return, so the price texts are kept current even while another
    // screen is open.
    RefreshPriceTexts();
    if (!MainMenu::isInTheAnvil) return;

    const float dt = pf::Time::deltaTime();
    // A touch button found hidden holds nothing (it may have been hidden with its screen).
    if (CraftMobileButton::isPressing && (!mobileCircleBtn || !mobileCircleBtn->activeInHierarchy()))
        CraftMobileButton::isPressing = false;
    const bool held = pf::Input::mouseHeld(kRightButton) || CraftMobileButton::isPressing;
    const int n = pickaxeNumber;
    const int k = n + 1;
    // Indices 1 to 12 are pickaxes 2 to 13; the starting pickaxe and the diamond one cannot be
    // made by holding the button. The price is tested every frame, so the hold stops counting as
    // soon as the bars no longer cover it.
    const bool craftable = n >= 1 && n <= 12 && !IsCrafted(k) && CanAfford(k);

    if (held && craftable) {
        // Runs on the first frame of a hold only. isCrafting stays up until the button is let go,
        // so after one craft is complete, holding on does not begin another.
        if (!isCrafting) {
            setText(craftingText, LocalizationScript::crafting);
            play("Crafting...");
            currentTime = 0;
            isCrafting = true;
            craftingCompleted = false;
            dotTimer = 0;
            dotCount = 0;
            setShown(craftingFrame, true);
        }
        if (!craftingCompleted) {
            currentTime += dt;
            setShown(outLineCircle, true);
            setShown(craftingText, true);
            setShown(craftingCircle, true);
            const float fill = std::clamp(currentTime / craftingTime, 0.0f, 1.0f);
            if (craftingCircle) craftingCircle->setFillAmount(fill);
            // Frame times add up in single precision: 144 frames of 1/60 s are "2.4 s".
            if (fill >= 1.0f - 1e-5f) {
                stop("Crafting...");
                craftingCompleted = true;
                OnCraftingComplete();
            }
            dotTimer += dt;
            if (dotTimer >= 0.35f) {
                dotTimer = 0;
                // The dots cycle through 0, 1, 2 and 3, changing every 0.35 seconds.
                dotCount = (dotCount + 1) % 4;
                setText(craftingText, LocalizationScript::crafting + std::string(static_cast<std::size_t>(dotCount), '.'));
            }
        }
    } else if (!held) {
        // Letting go early cancels the craft and loses its progress. While the finished pop-up
        // runs, isInCraftingDone holds this back so that releasing the button does not close the
        // frame too soon; the pop-up closes it itself.
        if (isCrafting && !isInCraftingDone) {
            stop("Crafting...");
            isCrafting = false;
            setShown(craftingFrame, false);
            if (craftingCircle) craftingCircle->setFillAmount(0);
        }
    }

    // The mouse counts only on the frame it goes down, while the touch button counts for as long
    // as it is pressed. The test against the equipped flag keeps a held touch from equipping the
    // same pickaxe again every frame.
    const bool equipPress = pf::Input::mousePressed(kRightButton) || CraftMobileButton::isPressing;
    if (equipPress && n >= 0 && n <= 13 && IsCrafted(k) && !IsEquipped(k)) EquipPickaxe(n);
}

// ================= effective stats =================

void TheAnvil::DisplayEquippedAndSetStats(float mineTime, float minePower, float doubleChance, float miningErea) {
    const StatFactors f = currentFactors();
    // Speed bonuses divide the time: with r at 0.2 and p at 0.05, a mine time of 1.0 becomes 1.0 /
    // 1.25 = 0.8. The other stats are multiplied by their summed factors. The mining area leaves
    // out factor m here because SetHandColliderSize applies it; adding it in both places would
    // count it twice.
    currentMineTime = mineTime / ((f.r + 1.0f) + f.p);
    currentMinePower = (f.p + (f.c + f.s)) * minePower;
    current2XPowerChance = (f.p + f.s) * doubleChance;
    currentMiningErea = ((f.p + f.s) + f.h) * miningErea;
    setText(currentMineTime_text, secondsText(currentMineTime));
    setText(currentMinePower_text, pf::NumberFormat::fixed(currentMinePower, 2));
    setText(current2XPowerChance_text, percentText(current2XPowerChance));
    SetHandColliderSize(currentMiningErea);
}

void TheAnvil::SetHandColliderSize(float size) {
    // Expects a size that does not yet hold the skill tree's area factor. The scaled result is
    // what the player reads, what the three colliders take and where the pulse starts.
    const float scaled = SkillTree::miningAreaSize * size;
    setText(currentMiningErea_text, pf::NumberFormat::fixed(scaled, 2));
    currentColliderSize = scaled;
    for (SceneObject* o : {handCollider, squareCollider, hexagonCollider})
        if (o) o->setLocalScale({scaled, scaled, 0});
    if (SkillTree::increaseAndDecreaseMinignErea_purchased) {
        // The running pulse still works from the old size, so it is stopped first; otherwise two
        // loops would set the same colliders in turn.
        stopRoutine(pulse_);
        pulse_ = startRoutine(ScaleHandColliderUpAndDown());
    }
}

// Swings the colliders between 110 and 95 percent of the size held at the start, two seconds each
// way. From 2.0 the first rise goes to 2.2, the fall goes to 1.9, and later rises begin at 1.9.
// Both ends are fixed once from the starting size, so the area does not shrink from cycle to
// cycle; a new size needs a new routine.
pf::Routine TheAnvil::ScaleHandColliderUpAndDown() {
    const float c0 = currentColliderSize;
    const float max = 1.1f * c0;
    const float min = 0.95f * c0;
    constexpr float kPhase = 2.0f;
    float upFrom = currentColliderSize;
    for (;;) {
        // Up, then down; each end leaves the circular collider exactly at its end scale.
        for (int phase = 0; phase < 2; ++phase) {
            const float from = phase == 0 ? upFrom : max;
            const float to = phase == 0 ? max : min;
            float elapsed = 0;
            while (elapsed < kPhase) {
                const float t = std::clamp(elapsed / kPhase, 0.0f, 1.0f);
                // Read every frame, so a double-area buff that starts or ends in the middle of a
                // phase shows at once. It scales both ends alike and leaves the rhythm untouched.
                const float k = LevelMechanics::isDoubleAreaSize ? 1.0f + LevelMechanics::inflationBurstIncrease : 1.0f;
                const float v = from * k + t * (to * k - from * k);
                for (SceneObject* o : {handCollider, squareCollider, hexagonCollider})
                    if (o) o->setLocalScale({v, v, v});
                elapsed += pf::Time::deltaTime();
                co_await pf::NextFrame{};
            }
            if (handCollider) handCollider->setLocalScale({to, to, to});
        }
        currentColliderSize = min;
        upFrom = min;
    }
}

// ================= crafting and equipping =================

void TheAnvil::EquipPickaxe(int number) {
    if (number < 0 || number >= kPickaxes) return;
    if (playSound) play("Equip");
    for (int k = 1; k <= kPickaxes; ++k) {
        *statics(k).equipped = false;
        setShown(pickaxeFrameIcons[k - 1], false);
    }
    const int k = number + 1;
    *statics(k).equipped = true;
    // The collision time is added here and again in CheckPickaxes, so equipped and browsed mine
    // times are compared on the same footing.
    equippedMineTime = *statics(k).mineTime + collTime;
    equippedMinePower = *statics(k).minePower;
    equipped2XChance = *statics(k).twoXChance;
    equippedMiningArea = *statics(k).miningAreaSize;
    setShown(pickaxeFrameIcons[k - 1], true);
    // Has to follow the flag change, because CheckSkin finds the pickaxe to dress by its equipped
    // flag.
    if (skinsEnabled) CheckSkin();
    DisplayEquippedAndSetStats(equippedMineTime, equippedMinePower, equipped2XChance, equippedMiningArea);
    CheckPickaxes();
    const bool diamond = k == kPickaxes;
    setShown(skinLeftBTN, !diamond);
    setShown(skinRightBTN, !diamond);
    setShown(skinText, !diamond);
    if (allSkinsFrame) allSkinsFrame->setLocalPosition({0, diamond ? 0.0f : -7.0f, 0});
    // Runs after the skin controls were shown for an ordinary pickaxe, so that with skins disabled
    // they end up hidden again.
    if (!skinsEnabled) SetSkinsOff(false);
    Achievements::CheckAch();
}

// Marks the browsed pickaxe as crafted, takes its price and starts the pop-up. Affordability is
// not tested again here; onFrame has done so in the same frame.
void TheAnvil::OnCraftingComplete() {
    const int k = pickaxeNumber + 1;
    if (k < 2 || k > 13) return;
    play("CraftingDone");
    play("FinishedCrafting");
    *statics(k).crafted = true;
    SetImageToWhite(topImages[k - 1]);
    SetImageToWhite(craftImages[k - 1]);
    ++totalPickaxesCrafted;
    // The achievement check sees the new pickaxe before its bars are taken.
    Achievements::CheckAch();
    for (const anvil::PriceRow& r : anvil::kPriceRows) {
        if (r.pickaxe != k) continue;
        if (double* bars = GoldAndOreMechanics::BarCounter(r.metal)) *bars -= EffectiveCost(k, r.metal);
    }
    if (goldAndOreScript) goldAndOreScript->SetTotalResourcesText();
    // Comes after the payment and the crafted flag, so the panel switches from the price rows to
    // the stats and the equip hint.
    CheckPickaxes();
    setShown(craftingCircle, false);
    setShown(outLineCircle, false);
    setShown(craftingText, false);
    // Raised before the routine starts, since the routine is what lowers it at its end.
    isInCraftingDone = true;
    popUp_ = startRoutine(SetFinishedCraftingPopUp(k));
}

pf::Routine TheAnvil::SetFinishedCraftingPopUp(int crafted) {
    // The sprites begin with pickaxe 2, so pickaxe 2 uses index 0 and pickaxe 13 uses index 11.
    if (pickaxeParticle && crafted >= 2 && crafted <= 13)
        pickaxeParticle->setSprite(0, pickaxeSprites[static_cast<std::size_t>(crafted - 2)]);
    if (craftedParticle) craftedParticle->play();
    co_await pf::Wait{2.35f};
    // A newly crafted pickaxe is equipped by itself only if its number is higher than the equipped
    // one: crafting 4 while holding 6 leaves 6 in hand. The check waits for the pop-up, so a
    // pickaxe equipped in the meantime is respected.
    if (crafted > EquippedNumber()) EquipPickaxe(crafted - 1);
    setShown(craftingFrame, false);
    isInCraftingDone = false;
}

// Returns the anvil to its first state, with only the starting pickaxe crafted and equipped.
// Sounds are off throughout, so that the equip and browse calls stay silent.
void TheAnvil::ResetAnvil() {
    totalPickaxesCrafted = 0;
    for (auto& skins : pickaxeSkins)
        for (SceneObject* o : skins) setShown(o, false);
    isTheAnvilUnlocked = false;
    for (int* choice : kSkinChoices) *choice = 0;
    for (int k = 1; k <= kPickaxes; ++k) {
        *statics(k).crafted = (k == 1);
        *statics(k).equipped = (k == 1);
    }
    playSound = false;
    // Has to come before EquipPickaxe, which may start a new pulse that this call would otherwise
    // stop. The handles are cleared because their routines are gone.
    stopAllRoutines();
    pulse_ = {};
    popUp_ = {};
    // A reset that cuts a craft's pop-up short leaves the anvil idle, not locked.
    isInCraftingDone = false;
    isCrafting = false;
    craftingCompleted = false;
    currentTime = 0;
    setShown(craftingFrame, false);
    if (craftingCircle) craftingCircle->setFillAmount(0);
    stop("Crafting...");
    EquipPickaxe(0);
    for (int k = 2; k <= kPickaxes; ++k) {
        SetImageToDark(topImages[k - 1]);
        SetImageToDark(craftImages[k - 1]);
    }
    CheckPickaxes();
    // Set one too high on purpose: the step left that follows lands on index 0, the starting
    // pickaxe, and redraws the carousel there.
    pickaxeNumber = 1;
    PickaxeSlection(false);
    playSound = true;
}

// ================= panel =================

void TheAnvil::showCarouselPicture(int n, float scale, SceneObject* place) {
    // The caller must pass a valid index; PickaxeSlection does so by testing each neighbour before
    // drawing it. A missing picture is skipped, and a missing place leaves the picture where it
    // was.
    SceneObject* picture = pickaxes[static_cast<std::size_t>(n)];
    if (!picture) return;
    picture->setActive(true);
    picture->setLocalScale({scale, scale, 0});
    if (place) picture->setLocalPosition(place->localPosition());
}

void TheAnvil::PickaxeSlection(bool moveRight) {
    setShown(diamondPickaxeQuestionMark, false);
    if (playSound) play("UI_Click1");
    for (SceneObject* p : pickaxes) setShown(p, false);
    // Stops at both ends instead of wrapping round: a step left from index 0 or right from index
    // 13 draws the same pickaxe again.
    pickaxeNumber = std::clamp(pickaxeNumber + (moveRight ? 1 : -1), 0, kPickaxes - 1);
    const int n = pickaxeNumber;
    showCarouselPicture(n, 1.25f, middlePickaxePos);
    if (n <= 12) showCarouselPicture(n + 1, 0.75f, rightPickaxePos);
    if (n >= 1) showCarouselPicture(n - 1, 0.75f, leftPickaxePos);
    for (pf::Image* img : craftImages) setShown(img, false);
    setShown(craftImages[static_cast<std::size_t>(n)], true);
    // The diamond pickaxe shows a question mark until it is crafted. The skin controls depend on
    // what is equipped and not on what is browsed, so they are hidden here only when the diamond
    // pickaxe is in hand and come back on other pages only when it is not.
    if (n == 13) {
        if (pickaxe14_equipped) {
            setShown(skinLeftBTN, false);
            setShown(skinRightBTN, false);
            setShown(skinText, false);
            if (allSkinsFrame) allSkinsFrame->setLocalPosition({0, 0, 0});
        }
        setShown(diamondPickaxeQuestionMark, true);
        if (pickaxe14_crafted) {
            SetDiamondPickaxeWhite();
            setShown(diamondPickaxeQuestionMark, false);
        }
    } else if (!pickaxe14_equipped) {
        setShown(skinLeftBTN, true);
        setShown(skinRightBTN, true);
        setShown(skinText, true);
        if (allSkinsFrame) allSkinsFrame->setLocalPosition({0, -7, 0});
    }
    CheckPickaxes();
    // Must stay last, as the branch above may just have shown the skin controls that a touch
    // device keeps hidden.
    if (!skinsEnabled) SetSkinsOff(false);
}

// Redraws the panel for the browsed pickaxe in one of three states: equipped shows the stats,
// crafted adds the dark layer with the equip hint, and uncrafted shows the price with the craft
// hint. It changes no pickaxe state, so it can be called after any change.
void TheAnvil::CheckPickaxes() {
    setShown(pickaxeStatsParent, false);
    setShown(pickaxePriceParent, false);
    const int n = std::clamp(pickaxeNumber, 0, kPickaxes - 1);
    const int k = n + 1;
    const PickaxeStatics& st = statics(k);
    const bool equipped = *st.equipped;
    const bool crafted = *st.crafted || k == 1;
    if (equipped) setText(equippedPickaxeName, *kPickaxeNames[n]);
    setText(topPickaxeName, *st.crafted ? *kPickaxeNames[n] : std::string("?????????"));
    ComparePickaxeStats(n, *st.mineTime + collTime, *st.minePower, *st.twoXChance, *st.miningAreaSize);
    // The equipped pickaxe's mine time carries a unit in the language's own
    // words: rewritten here, as the language switch calls this, with the value
    // it already shows.
    setText(currentMineTime_text, secondsText(currentMineTime));
    if (equipped) {
        setShown(darkPickaxeParent, false);
        setShown(pickaxeStatsParent, true);
        setShown(pickaxePriceParent, false);
    } else if (crafted) {
        setShown(darkPickaxeParent, true);
        setText(holdToCraftText, LocalizationScript::clickToEquip);
        setShown(pickaxeStatsParent, true);
        setShown(pickaxePriceParent, false);
    } else {
        setShown(darkPickaxeParent, true);
        // The price rows of this pickaxe, top to bottom, scaled and placed by their number.
        for (SceneObject* row : craftPriceRows) setShown(row, false);
        std::vector<int> metals;
        for (const anvil::PriceRow& r : anvil::kPriceRows)
            if (r.pickaxe == k) metals.push_back(r.metal);
        // Both tables are indexed by the number of metals, so entry 0 is only a filler. Two metals
        // give rows at scale 0.93 placed at heights -36 and -82. The count is capped at 3, the
        // most the layout has places for.
        static constexpr float kScale[] = {0, 1.3f, 0.93f, 0.7f};
        static constexpr pf::Vec2 kPlaces[4][3] = {
            {}, {{-18, -47}}, {{-14, -36}, {-14, -82}}, {{-11, -31}, {-11, -66}, {-11, -102}}};
        const std::size_t count = std::min<std::size_t>(metals.size(), 3);
        for (std::size_t i = 0; i < count; ++i) {
            SceneObject* row = craftPriceRows[static_cast<std::size_t>(metals[i] - 1)];
            if (!row) continue;
            row->setActive(true);
            row->setLocalScale({kScale[count], kScale[count], 0});
            row->setLocalPosition({kPlaces[count][i].x, kPlaces[count][i].y, 0});
        }
        setText(holdToCraftText, LocalizationScript::holdToCraft);
        setShown(pickaxeStatsParent, false);
        setShown(pickaxePriceParent, true);
    }
    // The bars and question marks stand for copper..painite.
    for (std::size_t i = 0; i + 1 < kMetals.size(); ++i) {
        // The sheet is read one entry ahead because its first metal has no bar picture or question
        // mark here: picture 0 belongs to sheet entry 1.
        const bool unlocked = metalSheet()[i + 1].unlocked();
        setShown(metalBars[i], unlocked);
        setShown(metalQuestionmarks[i], !unlocked);
    }
}

void TheAnvil::ComparePickaxeStats(int number, float mineTime, float minePower, float doubleChance,
                                   float miningErea) {
    for (auto* markers : {&red, &green, &white})
        for (SceneObject* o : *markers) setShown(o, false);
    // The texts show the stats with all factors applied, while the markers further down compare
    // base values. That gives the same ranking, as both pickaxes would be scaled by the same
    // factors.
    const StatFactors f = currentFactors();
    setText(mineTime_displayText, secondsText(mineTime / ((f.r + 1.0f) + f.p)));
    setText(minePower_displayText, pf::NumberFormat::fixed((f.c + f.s + f.p) * minePower, 2));
    setText(doublePowerChance_displayText, percentText((f.s + f.p) * doubleChance));
    setText(miningArea_displayText, pf::NumberFormat::fixed(((f.s + f.p) + f.h) * miningErea * f.m, 2));
    const int k = number + 1;
    if (IsEquipped(k)) {
        for (SceneObject* o : white) setShown(o, true);
        return;
    }
    // -1 worse (red), 0 equal (white), 1 better (green); a shorter mine time is better.
    const auto mark = [&](int stat, int verdict) {
        setShown(verdict > 0 ? green[stat] : verdict < 0 ? red[stat] : white[stat], true);
    };
    const auto larger = [](float a, float b) { return a > b ? 1 : a < b ? -1 : 0; };
    // Negated because less time is better: 0.5 against an equipped 0.8 makes larger return -1,
    // which turns into 1 and shows green.
    mark(0, -larger(mineTime, equippedMineTime));
    mark(1, larger(minePower, equippedMinePower));
    mark(2, larger(doubleChance, equipped2XChance));
    mark(3, larger(miningErea, equippedMiningArea));
}

// Writes the equipped pickaxe's name whichever one is being browsed; CheckPickaxes writes it only
// while the equipped one is on show.
void TheAnvil::CheckPickaxeName() {
    for (int k = 1; k <= kPickaxes; ++k)
        if (*statics(k).equipped) setText(equippedPickaxeName, *kPickaxeNames[k - 1]);
}

void TheAnvil::RefreshPriceTexts() {
    const int k = pickaxeNumber + 1;
    if (k < 2 || k > 13) return;
    for (const anvil::PriceRow& r : anvil::kPriceRows) {
        if (r.pickaxe != k) continue;
        pf::Text* text = priceTexts[static_cast<std::size_t>(r.metal - 1)];
        if (!text) continue;
        const double cost = EffectiveCost(k, r.metal);
        const double* bars = GoldAndOreMechanics::BarCounter(r.metal);
        // Uses the same discounted cost as CanAfford, so the colour agrees with whether holding
        // the button will craft. A metal without a counter shows red.
        const bool covered = bars && *bars >= cost;
        text->color = covered ? pf::Color{0, 1, 0, 1} : pf::Color{1, 0, 0, 1};
        // Prices up to pickaxe 8 are written out as whole numbers; later ones go through the
        // shared point format.
        text->setText(k <= 8 ? pf::NumberFormat::fixed(cost, 0) : FormatNumbers::FormatPoints(cost));
    }
}

void TheAnvil::SetImageToWhite(pf::Image* image) {
    if (image) image->color = {1, 1, 1, 1};
}

void TheAnvil::SetImageToDark(pf::Image* image) {
    // Black at about 84 percent opacity, which leaves the shape of an uncrafted pickaxe as a
    // silhouette.
    if (image) image->color = {0, 0, 0, 215.0f / 255.0f};
}

void TheAnvil::SetDiamondPickaxeWhite() {
    SetImageToWhite(topImages[kPickaxes - 1]);
    SetImageToWhite(craftImages[kPickaxes - 1]);
}

// ================= skins =================

void TheAnvil::SetSkinsOff(bool all) {
    // With all set, the three skins of every pickaxe are hidden; without it the loop starts at 1
    // and leaves the first skin as it is, so the equipped pickaxe keeps its default look.
    for (auto& skins : pickaxeSkins)
        for (int s = all ? 0 : 1; s < 3; ++s) setShown(skins[static_cast<std::size_t>(s)], false);
    setShown(skinLeftBTN, false);
    setShown(skinRightBTN, false);
    setShown(skinText, false);
    if (allSkinsFrame) allSkinsFrame->setLocalPosition({0, 0, 0});
}

void TheAnvil::SelectSkins(bool right) {
    if (playSound) play("UI_Click1");
    const int k = EquippedNumber();
    if (k > kSkinned) return;
    const auto& skins = pickaxeSkins[static_cast<std::size_t>(k - 1)];
    // The step starts from the skin visible on screen, not from the stored choice. If none is
    // visible, shown stays -1, the choice is kept and CheckSkin shows it again. From skin 1 a step
    // right stores 2; another step right returns early, since there is no wrapping.
    int shown = -1;
    for (int s = 0; s < 3; ++s)
        if (skins[static_cast<std::size_t>(s)] && skins[static_cast<std::size_t>(s)]->activeInHierarchy()) shown = s;
    int& choice = *kSkinChoices[k - 1];
    if (shown == 0 && !right) return;
    if (shown == 2 && right) return;
    if (shown >= 0) choice = std::clamp(shown + (right ? 1 : -1), 0, 2);
    CheckSkin();
}

// Hides every skin and then shows the chosen one of the equipped pickaxe. With the diamond pickaxe
// equipped the loop finds no match, so all skins stay hidden and the text is not rewritten.
void TheAnvil::CheckSkin() {
    for (auto& skins : pickaxeSkins)
        for (SceneObject* o : skins) setShown(o, false);
    for (int k = 1; k <= kSkinned; ++k) {
        if (!*statics(k).equipped) continue;
        // The choice is used as an array index, so it is clamped to 0..2 here as well. The label
        // counts from 1: choice 0 reads as skin 1.
        const int choice = std::clamp(*kSkinChoices[k - 1], 0, 2);
        setShown(pickaxeSkins[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(choice)], true);
        setText(skinText, LocalizationScript::skin + std::to_string(choice + 1));
    }
}

// ================= sounds =================

void TheAnvil::play(const char* sound) {
    if (audioManager) audioManager->Play(sound);
}

void TheAnvil::stop(const char* sound) {
    if (audioManager) audioManager->Stop(sound);
}
