#pragma once
// The tree's catalogue: for each of the 146 upgrades the names under which the
// scene, the tooltip, the purchase and the texts know it, its metal, base price
// and maximum level, with the statics that hold its price, flag and level; and
// the eight endless upgrades with their saved price and level.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"

struct UpgradeEntry {
    /// Name of the upgrade's statics and scene objects ("moreXP_1").
    std::string_view stem;
    /// Name of the node's scene object, compared by the hovered tooltip.
    std::string_view nodeName;
    /// What the node's button passes to SkillTree::PurchaseUpgrade.
    std::string_view purchaseName;
    /// Key of the upgrade's texts and effect step.
    std::string_view textKey;
    /// Tooltip group 1..22.
    int type;
    Metal metal;
    /// Bars of the metal per level, before the talent discount.
    double basePrice;
    /// Levels that can be bought, 1..6.
    int maxLevel;
    double* price;
    bool* purchased;
    int* purchaseCount;
};

inline constexpr UpgradeEntry kUpgradeCatalogue[] = {
#define TREE_UPGRADE(stem, priceField, node, purchase, key, type, metal, basePrice, maxLevel) \
    {#stem, node, purchase, key, type, Metal::metal, basePrice, maxLevel, &SkillTree::priceField, \
     &SkillTree::stem##_purchased, &SkillTree::stem##_purchaseCount},
#include "game/upgrades/economy/UpgradeCatalogue.def"
#undef TREE_UPGRADE
};
inline constexpr std::size_t kUpgradeCount = std::size(kUpgradeCatalogue);
static_assert(kUpgradeCount == 146, "the tree sells 146 upgrades");

/// Sum of all maximum levels: the purchases that complete the tree.
inline constexpr int kTreeLevelsTotal = [] {
    int sum = 0;
    for (const UpgradeEntry& e : kUpgradeCatalogue) sum += e.maxLevel;
    return sum;
}();
static_assert(kTreeLevelsTotal == 399, "the maximum levels sum to 399");

struct EndlessEntry {
    std::string_view purchaseName;
    std::string_view nodeName;
    std::string_view textKey;
    int type;
    /// What hovering the node writes to Tooltip::hoveringEndless: its metal's code.
    int hoverNumber;
    Metal metal;
    double startPrice;
    /// Growth of the price per purchase, applied as the float widened to double.
    float factor;
    double* price;
    int* purchaseCount;
};

inline constexpr EndlessEntry kEndlessUpgrades[] = {
#define ENDLESS_UPGRADE(name, node, key, type, number, metal, startPrice, factor, ...)              \
    {#name, node, key, type, number, Metal::metal, startPrice, factor, &SkillTree::name##_price, \
     &SkillTree::name##_purchaseCount},
#define ENDLESS_UPGRADE2 ENDLESS_UPGRADE
#include "game/upgrades/economy/EndlessUpgrades.def"
#undef ENDLESS_UPGRADE
#undef ENDLESS_UPGRADE2
};
static_assert(std::size(kEndlessUpgrades) == 8, "one endless upgrade per metal");

/// Maximum level that an endless node hands to the tooltip texts.
inline constexpr int kEndlessMaxLevel = 9999;

/// The catalogue row with this purchase name, or nullptr.
const UpgradeEntry* FindUpgradeByPurchaseName(std::string_view purchaseName);
/// The catalogue row with this stem, or nullptr.
const UpgradeEntry* FindUpgradeByStem(std::string_view stem);
/// The endless upgrade with this purchase name, or nullptr.
const EndlessEntry* FindEndlessUpgrade(std::string_view purchaseName);

/// Index of a row in kUpgradeCatalogue.
inline std::size_t CatalogueIndex(const UpgradeEntry& e) { return static_cast<std::size_t>(&e - kUpgradeCatalogue); }

