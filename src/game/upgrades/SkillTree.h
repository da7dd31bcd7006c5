#pragma once
// The upgrade tree: per upgrade a current price, a bought flag and a level, and
// the run parameters that the upgrades raise, read directly by the run, the
// anvil, the levels, the Mine and the achievements.
#include <array>
#include <string>
#include <vector>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/Metals.h"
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
    AudioManager* audioManager = nullptr;
    TheAnvil* theAnvilScript = nullptr;
    TheMine* theMineScript = nullptr;
    GoldAndOreMechanics* goldAndOreScript = nullptr;
    Tutorial* tutorialScript = nullptr;
    LocalizationScript* locScript = nullptr;
    /// Per catalogue row (kUpgradeCatalogue order): the node `X` with its button,
    /// its overlay `X_LOCKED` and its affordability marker `X_plus`.
    std::array<pf::SceneObject*, 146> nodes{};
    std::array<pf::SceneObject*, 146> lockedOverlays{};
    std::array<pf::SceneObject*, 146> plusMarkers{};
    /// The endless nodes' markers `endlessGold_pluss` .. `endlessPainite_pluss`, in material order.
    std::array<pf::SceneObject*, kMetalCount> endlessMarkers{};
    /// The tree's connectors and the one to the final upgrade.
    std::vector<pf::SceneObject*> lines;
    pf::SceneObject* finaLine = nullptr;
    /// Per metal in material order (gold's entry stays empty): the bar frame
    /// (`copperBarFrame` ..) and the falling-ore decorations of the tree
    /// (`fallingCopper_skillTree` ..) and of the hub (`fallingCopper_MainMenu` ..).
    std::array<pf::SceneObject*, kMetalCount> barFrames{};
    std::array<pf::SceneObject*, kMetalCount> fallingSkillTree{};
    std::array<pf::SceneObject*, kMetalCount> fallingMainMenu{};
    pf::SceneObject* particleSkillTree = nullptr;
    /// The group of the eight endless nodes.
    pf::SceneObject* endlessUpgradesParent = nullptr;
    /// The pop-up announcing them; its OK button calls PressOkEndless.
    pf::SceneObject* endlessUpgradesPopUp = nullptr;
    /// Starts the finale.
    pf::SceneObject* endingButton = nullptr;
    /// The tree tooltip frame's animation, switched off on touch devices.
    pf::Animation* skillTreeTooltipAnim = nullptr;
    /// The touch confirmation: the dark overlay, the tree tooltip frame and its
    /// purchase and close buttons.
    pf::SceneObject* skillTreeDark = nullptr;
    pf::SceneObject* skillTreeTooltip = nullptr;
    pf::SceneObject* tooltipPurchase = nullptr;
    pf::SceneObject* tooltipClose = nullptr;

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
