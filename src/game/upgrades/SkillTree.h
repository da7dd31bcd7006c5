#pragma once
// The upgrade tree: per upgrade a current price, a bought flag and a level, and
// the run parameters that the upgrades raise, read directly by the run, the
// anvil, the levels, the Mine and the achievements.
#include <array>
#include <string>
#include <vector>

#include "game/Scripts/Saving/IDataPersistence.h"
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

    // ---- fixed strengths of the feature upgrades (percent unless noted); 0 until
    //      the start-up sets them, 0.2 s after the tree starts ----
    static inline float circleShootChance = 0.0f;
    static inline float chanceToAdd1SecEverySec = 0.0f;
    static inline float chanceToAdd1SecEveryRockMined = 0.0f;
    static inline float triggerAnotherLighntingChance = 0.0f;
    static inline float lightningSplashChance = 0.0f;
    /// Percent of a beam's damage that one spark deals.
    static inline float lightningSparkDamage = 0.0f;
    static inline float lightningSpawnRockChance = 0.0f;
    static inline float lightningSpawnExplosionChance = 0.0f;
    static inline float lightningAddTimeChance = 0.0f;
    static inline float spawn2DynamiteChance = 0.0f;
    static inline float chanceToSpawnRockFromExplosion = 0.0f;
    static inline float explosionAdd1SecondChance = 0.0f;
    static inline float explosionChanceToSpawnLightning = 0.0f;
    static inline float plazmaballExplosionChance = 0.0f;
    static inline float plazmaBallSpawnSmallBallChance = 0.0f;
    static inline float plazmaBallChanceToSpawnPickaxe = 0.0f;
    static inline float allRockSpawnChanceIncrease = 0.0f;
    static inline float allProjectileDoubleDamageIncrease = 0.0f;
    static inline float allProjcetileTriggerChance = 0.0f;

    // ---- working state ----
    /// Rocks broken since the last every-X-rocks spawn.
    static inline int rocksMinedBeforeSpawn = 0;
    /// Touch devices: the tooltip's confirm button has been pressed.
    static inline bool pressedPurchaseMobile = false;
    /// Touch devices: the purchase name kept between the first tap and the confirmation.
    static inline std::string upgradeNameMobile;
    /// The endless pop-up is shown.
    static inline bool isInEndlessPopUp = false;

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
    std::array<pf::SceneObject*, 8> endlessMarkers{};
    /// The tree's connectors and the one to the final upgrade.
    std::vector<pf::SceneObject*> lines;
    pf::SceneObject* finaLine = nullptr;
    /// Per metal in material order (gold's entry stays empty): the bar frame
    /// (`copperBarFrame` ..) and the falling-ore decorations of the tree
    /// (`fallingCopper_skillTree` ..) and of the hub (`fallingCopper_MainMenu` ..).
    std::array<pf::SceneObject*, 8> barFrames{};
    std::array<pf::SceneObject*, 8> fallingSkillTree{};
    std::array<pf::SceneObject*, 8> fallingMainMenu{};
    pf::SceneObject* particleSkillTree = nullptr;
    /// The group of the eight endless nodes.
    pf::SceneObject* endlessUpgradesParent = nullptr;
    /// The pop-up announcing them; its OK button calls PressOkEndless.
    pf::SceneObject* endlessUpgradesPopUp = nullptr;
    /// Starts the finale.
    pf::SceneObject* endingButton = nullptr;
    /// The tree tooltip frame's animation, switched off on touch devices.
    pf::Animation* skillTreeTooltipAnim = nullptr;

    void onStart() override;

    /// Sets the 146 prices from the base prices and the steam-sale discount.
    static void SkillTreePrices();
    /// The feature upgrades' fixed strengths, as the start-up sets them.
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
