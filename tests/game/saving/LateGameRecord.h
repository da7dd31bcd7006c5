#pragma once
// A late-game save record, made by the game's own code: every tree upgrade
// bought to its maximum level through the purchase, the endless upgrades some
// levels up, then what the tree does not buy: every pickaxe crafted and the
// diamond one equipped, every artifact found, the Mine bought and upgraded,
// talents chosen, a high level and large bar totals, past the finale.
#include <limits>
#include <string>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameState.h"
#include "game/localization/LocalizationScript.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scene/GameScene.h"

namespace savetest {

namespace detail {
inline void setCurrency(Metal metal) {
    bool* flags[] = {&Tooltip::goldPriceST,    &Tooltip::copperPriceST,  &Tooltip::ironPriceST,
                     &Tooltip::cobaltPriceST,  &Tooltip::uraniumPriceST, &Tooltip::ismiumPriceST,
                     &Tooltip::iridiumPriceST, &Tooltip::painitePriceST};
    for (Metal m : kMetals) *flags[MaterialCode(m) - 1] = m == metal;
}
inline void setAllBars(double amount) {
    for (Metal m : kMetals) *GoldAndOreMechanics::BarCounter(MaterialCode(m)) = amount;
}
}  // namespace detail

/// Buys the whole tree in a running game scene (its tree found by name), the
/// endless upgrades `endlessLevels` times each.
inline void BuyWholeTree(pf::Scene& scene, int endlessLevels) {
    auto* tree = scene.findAny("SkillTree")->getComponent<SkillTree>();
    // A desktop click buys at once; a touch asks to be pressed again.
    const bool wasMobile = MobileAndTesting::isMobile;
    MobileAndTesting::isMobile = false;
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        Tooltip::hoveringEndless = 0;
        Tooltip::upgradeType = e.type;
        detail::setCurrency(e.metal);
        Tooltip::upgradeName = std::string(e.textKey);
        for (int tries = 0; *e.purchaseCount < e.maxLevel && tries < 4 * e.maxLevel; ++tries) {
            detail::setAllBars(1e300);
            tree->locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount, e.maxLevel);
            tree->PurchaseUpgrade(std::string(e.purchaseName));
        }
    }
    tree->PressOkEndless();
    for (const EndlessEntry& e : kEndlessUpgrades) {
        Tooltip::hoveringEndless = e.hoverNumber;
        Tooltip::upgradeType = e.type;
        detail::setCurrency(e.metal);
        Tooltip::upgradeName = std::string(e.textKey);
        for (int k = 0; k < endlessLevels; ++k) {
            // Infinite bars buy at any price, as far as play could ever go.
            detail::setAllBars(std::numeric_limits<double>::infinity());
            tree->locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount,
                                               kEndlessMaxLevel);
            tree->PurchaseUpgrade(std::string(e.purchaseName));
        }
    }
    // Infinite bars less an infinite price leave no number: the totals are set again.
    detail::setAllBars(1e12);
    MobileAndTesting::isMobile = wasMobile;
}

/// The record the owners of a running scene would save now.
inline GameData SnapshotOwners() {
    GameData d;
    for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(d);
    return d;
}

/// A late-game record (see the top of this file). Runs a scene of its own and
/// leaves the game's state as a new game's.
inline GameData LateGameRecord(int endlessLevels = 40) {
    ResetAllGameState();
    GameData d;
    {
        pf::Engine engine;
        pf::HeadlessDriver driver{engine};
        LocalizationScript::SetSharedTextsEnglish();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);  // prices and fixed values set
        BuyWholeTree(engine.scene(), endlessLevels);
        d = SnapshotOwners();
    }
    ResetAllGameState();
    bool* crafted[] = {&d.pickaxe1_crafted,  &d.pickaxe2_crafted,  &d.pickaxe3_crafted,  &d.pickaxe4_crafted,
                       &d.pickaxe5_crafted,  &d.pickaxe6_crafted,  &d.pickaxe7_crafted,  &d.pickaxe8_crafted,
                       &d.pickaxe9_crafted,  &d.pickaxe10_crafted, &d.pickaxe11_crafted, &d.pickaxe12_crafted,
                       &d.pickaxe13_crafted, &d.pickaxe14_crafted};
    for (bool* c : crafted) *c = true;
    d.pickaxe1_equipped = false;
    d.pickaxe14_equipped = true;
    d.totalPickaxesCrafted = 14;
    d.isTheAnvilUnlocked = true;
    for (bool* found : {&d.horn_found, &d.ancientDevice_found, &d.bone_found, &d.meteorieOre_found, &d.book_found,
                        &d.goldStack_found, &d.goldRing_found, &d.purpleRing_found, &d.ancientDice_found,
                        &d.cheese_found, &d.wolfClaw_found, &d.axe_found, &d.rune_found, &d.skull_found})
        *found = true;
    d.artifactsFound = 14;
    d.isTheMineUnlocked = true;
    d.miningTime = 2.0f;
    d.mineTimeDecrase = d.miningTime / 18.0f;
    d.barsMined = 60;
    d.mineTimePrice = 1e9;
    d.mineMaterialsPrice = 1e12;
    for (bool* chosen : {&d.chests_chosen, &d.goldenChests_chosen, &d.skilledMiners_chosen, &d.zeus_chosen,
                         &d.itsHammerTime_chosen, &d.goldenTouch_chosen, &d.archaeologist_chosen})
        *chosen = true;
    d.level = 160;
    d.talentLevel = 8;
    d.newTalentsPrice = 8;
    d.cardsLeft = 13;
    d.totalTalentPoints = 40;
    d.xpNeedForNextLvl = 2.5e5f;
    double* bars[] = {&d.totalGoldBars,    &d.totalCopperBars, &d.totalIronBars,    &d.totalCobaltBars,
                      &d.totalUraniumBars, &d.totalIsmiumBar,  &d.totalIridiumBars, &d.totalPainiteBars};
    for (double* b : bars) *b = 5e9;
    d.isEndingCompleted = true;
    return d;
}

}  // namespace savetest
