#pragma once
// What one purchase of each normal upgrade changes: the run parameters that
// grow or shrink by the hovered key's step, a metal unlock, the all-rocks
// chance factor, or only the bought flag. One row per purchase name.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"

enum class PurchaseEffect { Step, MetalUnlock, AllRockChances, FlagOnly };
enum class StepOp { Add, Subtract };

/// One run parameter changed by one step static: both int or both float.
struct StepChange {
    /// The parameter's qualified name ("SkillTree::totalRocksToSpawn").
    std::string_view targetName;
    std::string_view stepName;
    StepOp op = StepOp::Add;
    int* intTarget = nullptr;
    const int* intStep = nullptr;
    float* floatTarget = nullptr;
    const float* floatStep = nullptr;

    bool isSet() const { return intTarget || floatTarget; }
    /// Applies the step once (float arithmetic for floats, int for ints).
    void apply() const;
};

constexpr StepChange MakeStep(std::string_view target, int* t, StepOp op, std::string_view step, const int* s) {
    return {target, step, op, t, s, nullptr, nullptr};
}
constexpr StepChange MakeStep(std::string_view target, float* t, StepOp op, std::string_view step, const float* s) {
    return {target, step, op, nullptr, nullptr, t, s};
}

struct UpgradePurchase {
    std::string_view purchaseName;
    std::string_view stem;
    bool* purchased;
    int* purchaseCount;
    PurchaseEffect effect;
    /// Tutorial frame to open with this purchase while it is unconfirmed (3 anvil, 4 Mine), else 0.
    int tutorialTrigger;
    /// The metal a MetalUnlock brings in.
    Metal metal;
    StepChange steps[2];
};

inline constexpr UpgradePurchase kUpgradePurchases[] = {
#define PURCHASE_ROW_HEAD(name, stem, trigger, effect, metal) \
    name, #stem, &SkillTree::stem##_purchased, &SkillTree::stem##_purchaseCount, effect, trigger, metal
#define PURCHASE_STEP_CHANGE(target, op, step) \
    MakeStep(#target, &target, StepOp::op, #step, &LocalizationScript::step)
#define PURCHASE_STEP(name, stem, trigger, target, op, step)                         \
    {PURCHASE_ROW_HEAD(name, stem, trigger, PurchaseEffect::Step, Metal::None), \
     {PURCHASE_STEP_CHANGE(target, op, step), {}}},
#define PURCHASE_STEP2(name, stem, trigger, target, op, step, target2, op2, step2)   \
    {PURCHASE_ROW_HEAD(name, stem, trigger, PurchaseEffect::Step, Metal::None), \
     {PURCHASE_STEP_CHANGE(target, op, step), PURCHASE_STEP_CHANGE(target2, op2, step2)}},
#define PURCHASE_UNLOCK(name, stem, trigger, metal) \
    {PURCHASE_ROW_HEAD(name, stem, trigger, PurchaseEffect::MetalUnlock, Metal::metal), {}},
#define PURCHASE_ALL_ROCKS(name, stem, trigger) \
    {PURCHASE_ROW_HEAD(name, stem, trigger, PurchaseEffect::AllRockChances, Metal::None), {}},
#define PURCHASE_FLAG(name, stem, trigger) \
    {PURCHASE_ROW_HEAD(name, stem, trigger, PurchaseEffect::FlagOnly, Metal::None), {}},
#include "game/upgrades/economy/UpgradePurchases.def"
#undef PURCHASE_ROW_HEAD
#undef PURCHASE_STEP
#undef PURCHASE_STEP2
#undef PURCHASE_UNLOCK
#undef PURCHASE_ALL_ROCKS
#undef PURCHASE_FLAG
};
static_assert(std::size(kUpgradePurchases) == 146, "one purchase row per upgrade");

/// The row with this purchase name (ordinal comparison), or nullptr.
const UpgradePurchase* FindUpgradePurchase(std::string_view purchaseName);

/// What one endless purchase changes, in the order of kEndlessUpgrades.
struct EndlessPurchase {
    std::string_view purchaseName;
    StepChange steps[2];
};

inline constexpr EndlessPurchase kEndlessPurchases[] = {
#define ENDLESS_UPGRADE(name, node, key, type, number, metal, price, factor, target, op, step) \
    {#name, {PURCHASE_STEP_CHANGE(target, op, step), {}}},
#define ENDLESS_UPGRADE2(name, node, key, type, number, metal, price, factor, target, op, step, target2, op2, step2) \
    {#name, {PURCHASE_STEP_CHANGE(target, op, step), PURCHASE_STEP_CHANGE(target2, op2, step2)}},
#include "game/upgrades/economy/EndlessUpgrades.def"
#undef ENDLESS_UPGRADE
#undef ENDLESS_UPGRADE2
};
#undef PURCHASE_STEP_CHANGE
static_assert(std::size(kEndlessPurchases) == 8);

/// The 16 rock chances (chunk then full, gold to painite) that the all-rocks upgrade multiplies.
inline float* const kRockChances[] = {
    &SkillTree::goldRockChance,     &SkillTree::fullGoldRockChance,     &SkillTree::copperRockChance,
    &SkillTree::fullCopperRockChance, &SkillTree::ironRockChance,     &SkillTree::fullIronRockChance,
    &SkillTree::cobaltRockChance,   &SkillTree::fullCobaltRockChance,   &SkillTree::uraniumRockChance,
    &SkillTree::fullUraniumRockChance, &SkillTree::ismiumRockChance,  &SkillTree::fullIsmiumRockChance,
    &SkillTree::iridiumRockChance,  &SkillTree::fullIridiumRockChance,  &SkillTree::painiteRockChance,
    &SkillTree::fullPainiteRockChance,
};
static_assert(std::size(kRockChances) == 16);
