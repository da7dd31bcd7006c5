// The tree's start-up, its prices and its reset to a new game.
#include "game/Scripts/Saving/GameData.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/ui/Button.h"

namespace {

using pf::setShown;
}  // namespace

void SkillTree::SkillTreePrices() {
    // Formed in single precision and kept unrounded: 12 x 0.93 is 11.159999847412109.
    for (const UpgradeEntry& e : kUpgradeCatalogue)
        *e.price = static_cast<double>(static_cast<float>(e.basePrice) * LevelMechanics::steamSaleDiscount);
}

void SkillTree::SetFixedFeatureValues() {
    circleShootChance = 30.0f;
    chanceToAdd1SecEverySec = 9.0f;
    chanceToAdd1SecEveryRockMined = 0.075f;
    triggerAnotherLighntingChance = 12.0f;
    lightningSplashChance = 17.0f;
    lightningSparkDamage = 15.0f;
    lightningSpawnRockChance = 24.0f;
    lightningSpawnExplosionChance = 20.0f;
    lightningAddTimeChance = 0.8f;
    spawn2DynamiteChance = 10.0f;
    chanceToSpawnRockFromExplosion = 21.0f;
    explosionAdd1SecondChance = 0.8f;
    explosionChanceToSpawnLightning = 10.0f;
    plazmaballExplosionChance = 17.0f;
    plazmaBallSpawnSmallBallChance = 13.0f;
    plazmaBallChanceToSpawnPickaxe = 4.0f;
    allRockSpawnChanceIncrease = 5.0f;
    allProjectileDoubleDamageIncrease = 5.0f;
    allProjcetileTriggerChance = 15.0f;
}

void SkillTree::onStart() {
    setShown(particleSkillTree, false);
    for (pf::SceneObject* line : lines) {
        setShown(line, false);
        setShown(finaLine, false);
    }
    startRoutine(Wait());
}

pf::Routine SkillTree::Wait() {
    co_await pf::Wait{0.1f};
    if (MobileAndTesting::isMobile && skillTreeTooltipAnim) skillTreeTooltipAnim->setEnabled(false);
    if (totalSkillTreeUpgradesPurchased > kTreeLevelsTotal - 1) {
        if (!hasPressedEndlessOK) {
            setShown(endlessUpgradesPopUp, true);
            isInEndlessPopUp = true;
        }
        setShown(endlessUpgradesParent, true);
    }
    for (Metal m : kMetals) {
        // Gold has no bar frame and no falling bars of its own.
        if (!metal(m).unlockFlag || !metal(m).unlocked()) continue;
        setShown(fallingSkillTree[MaterialCode(m) - 1], true);
        setShown(fallingMainMenu[MaterialCode(m) - 1], true);
    }
    // The levels restore a saved steam-sale discount 0.1 s after creation, so
    // the prices computed here include it.
    co_await pf::Wait{0.1f};
    SkillTreePrices();
    CheckUpgrades();
    SetFixedFeatureValues();
}

void SkillTree::ResetSkillTree() {
    // Every saved field of the tree back to a new game's value: flags, levels,
    // counters, run parameters, endless prices and levels, the pop-up's OK.
    LoadData(GameData{});
    for (pf::SceneObject* line : lines) {
        setShown(line, false);
        setShown(finaLine, false);
    }
    for (std::size_t k = 0; k < kUpgradeCount; ++k) {
        setShown(nodes[k], kUpgradeCatalogue[k].stem == "spawnMoreRocks_1");
        setShown(lockedOverlays[k], true);
        if (nodes[k])
            if (auto* button = nodes[k]->getComponent<pf::Button>()) button->interactable = true;
    }
    for (std::size_t m = 1; m < fallingSkillTree.size(); ++m) {
        setShown(fallingSkillTree[m], false);
        setShown(fallingMainMenu[m], false);
    }
    setShown(endingButton, false);
    for (std::size_t m = 1; m < barFrames.size(); ++m) setShown(barFrames[m], false);
    setShown(endlessUpgradesParent, false);
    setShown(endlessUpgradesPopUp, false);
}
