#pragma once
// The upgrade tree: per upgrade a current price, a bought flag and a level, and
// the run parameters that the upgrades raise, read directly by the run, the
// anvil, the levels, the Mine and the achievements.
#include <array>
#include <string>
#include <vector>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/Metals.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

class AudioManager;
class GoldAndOreMechanics;
struct EndlessEntry;
struct UpgradeEntry;
class LocalizationScript;
class TheAnvil;
class TheMine;
class Tutorial;
namespace pf {
class Animation;
class SceneObject;
}  // namespace pf

/// The scene references of SkillTree, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SKILLTREE_SCENE_REFS(X)                                                                                \
    X(audioManager, AudioManager*)                                                                             \
    X(theAnvilScript, TheAnvil*)                                                                               \
    X(theMineScript, TheMine*)                                                                                 \
    X(goldAndOreScript, GoldAndOreMechanics*)                                                                  \
    X(tutorialScript, Tutorial*)                                                                               \
    X(locScript, LocalizationScript*)                                                                          \
    /* Per catalogue row (kUpgradeCatalogue order): the node `X` with its button, its overlay `X_LOCKED` */    \
    /* and its affordability marker `X_plus`. */                                                               \
    X(nodes, std::array<pf::SceneObject*, 146>)                                                                \
    X(lockedOverlays, std::array<pf::SceneObject*, 146>)                                                       \
    X(plusMarkers, std::array<pf::SceneObject*, 146>)                                                          \
    /* The endless nodes' markers `endlessGold_pluss` .. `endlessPainite_pluss`, in material order. */         \
    X(endlessMarkers, std::array<pf::SceneObject*, kMetalCount>)                                               \
    /* The tree's connectors and the one to the final upgrade. */                                              \
    X(lines, std::vector<pf::SceneObject*>)                                                                    \
    X(finaLine, pf::SceneObject*)                                                                              \
    /* Per metal in material order (gold's entry stays empty): the bar frame (`copperBarFrame` ..) and the */  \
    /* falling-ore decorations of the tree (`fallingCopper_skillTree` ..) and of the hub */                    \
    /* (`fallingCopper_MainMenu` ..). */                                                                       \
    X(barFrames, std::array<pf::SceneObject*, kMetalCount>)                                                    \
    X(fallingSkillTree, std::array<pf::SceneObject*, kMetalCount>)                                             \
    X(fallingMainMenu, std::array<pf::SceneObject*, kMetalCount>)                                              \
    X(particleSkillTree, pf::SceneObject*)                                                                     \
    /* The group of the eight endless nodes. */                                                                \
    X(endlessUpgradesParent, pf::SceneObject*)                                                                 \
    /* The pop-up announcing them; its OK button calls PressOkEndless. */                                      \
    X(endlessUpgradesPopUp, pf::SceneObject*)                                                                  \
    /* Starts the finale. */                                                                                   \
    X(endingButton, pf::SceneObject*)                                                                          \
    /* The tree tooltip frame's animation, switched off on touch devices. */                                   \
    X(skillTreeTooltipAnim, pf::Animation*)                                                                    \
    /* The touch confirmation: the dark overlay, the tree tooltip frame and its purchase and close buttons. */ \
    X(skillTreeDark, pf::SceneObject*)                                                                         \
    X(skillTreeTooltip, pf::SceneObject*)                                                                      \
    X(tooltipPurchase, pf::SceneObject*)                                                                       \
    X(tooltipClose, pf::SceneObject*)

class SkillTree : public pf::ComponentOf<SkillTree>, public IDataPersistence {
public:
    // ---- saved: bought flags, levels, endless prices, counters, run parameters ----
#define GD_FIELD_SkillTree GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- current price of each upgrade's next level (recomputed at start, not saved) ----
#define TREE_UPGRADE(stem, price, ...) static inline double price = 0;
#include "game/upgrades/economy/UpgradeCatalogue.def"
#undef TREE_UPGRADE

#define GS_OWNER_SkillTree GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SkillTree

    // ---- scene references ----
    SKILLTREE_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    void onStart() override;
    /// While the tree is shown: the affordability markers and the coloured price line.
    void onFrame() override;

    /// Shows every node, connector and frame that the bought upgrades reveal,
    /// closes maxed nodes and shows the finale button.
    void CheckUpgrades();
    /// Enables every node's button (touch devices: maxed nodes still open their tooltip).
    void SetButtonsActive();
    /// The touch confirmation's purchase button: buys one level of its node.
    void PurchaseMobileBTN();
    /// The touch confirmation's close button.
    void CloseTooltip();
    /// Shows and places the confirmation's buttons for the hovered node's count.
    void CheckPosOfBnts();

    /// Sets the 146 prices from the base prices and the steam-sale discount.
    static void SkillTreePrices();
    /// The start-up values of the feature upgrades.
    static void SetFixedFeatureValues();
    /// Buys one level of the upgrade with this purchase name, or one endless purchase.
    void PurchaseUpgrade(const std::string& upgradeName);
    /// Charges the hovered price to the flagged currency.
    void ReduceBars();
    /// "CantAfford".
    void ErrorSound();
    /// Rebuilds the hovered node's texts and steps for its current count.
    void UpdateTooltipText();
    /// The endless pop-up's OK button.
    void PressOkEndless();
    /// Back to a new game's tree (the hub's full progress reset).
    void ResetSkillTree();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    /// Puts this node's values into the hovered-upgrade statics, as its hover does.
    void TakeHover(const UpgradeEntry& e);
    void TakeHover(const EndlessEntry& e);
    void BuyEndless(const EndlessEntry& e);
    /// After every successful purchase: sound, stats, texts, counters, the pop-up check.
    void ClosePurchase();
};
