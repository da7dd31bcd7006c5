// Buying an upgrade: the hovered values, the check and charge, the effect of
// the purchase name, the closing sequence and the endless upgrades.
#include <cmath>
#include <iterator>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheMine.h"
#include "game/progression/achievements/Achievements.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/economy/UpgradePurchases.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"

namespace {

using pf::setShown;

/// The hovered node's currency flag of a metal.
bool& CurrencyFlag(Metal m) { return *metal(m).currencyFlag; }
// Returned by reference, so ReduceBars and BuyEndless change the live balance through it.
double& Bars(Metal m) { return *metal(m).bars; }

// True only when this metal's flag is set and every other one is clear. A second flag left on
// would make ReduceBars charge two metals, so it counts as a mismatch.
bool CurrencyIs(Metal metal) {
    for (Metal m : kMetals)
        if (CurrencyFlag(m) != (m == metal)) return false;
    return true;
}

// Sets one flag and clears the rest in the same pass, which establishes what CurrencyIs tests.
void SetCurrency(Metal metal) {
    for (Metal m : kMetals) CurrencyFlag(m) = m == metal;
}

/// Whether the hovered values are those a hover of this node leaves now.
bool HoverBelongsTo(const UpgradeEntry& e) {
    // The stored price is already rounded, so the entry's price goes through the same rounding
    // before the exact comparison: 12.5 is held as 13 and matches RoundHoverPrice(12.5). A changed
    // price or level makes the hover stale even on the same node.
    return Tooltip::hoveringEndless == 0 && Tooltip::upgradeName == e.textKey && Tooltip::upgradeType == e.type &&
           CurrencyIs(e.metal) && LocalizationScript::currentHoverPrice == LocalizationScript::RoundHoverPrice(*e.price) &&
           LocalizationScript::currentPurchaseCount == *e.purchaseCount &&
           LocalizationScript::currentTotalPurchaseCount == e.maxLevel;
}

bool HoverBelongsTo(const EndlessEntry& e) {
    // Price and currency are not compared here, because BuyEndless takes both from the entry and
    // not from the hovered values.
    return Tooltip::hoveringEndless == e.hoverNumber && Tooltip::upgradeName == e.textKey &&
           Tooltip::upgradeType == e.type && LocalizationScript::currentPurchaseCount == *e.purchaseCount &&
           LocalizationScript::currentTotalPurchaseCount == kEndlessMaxLevel;
}

// Number 3 is checked against the anvil's confirmation and every other number against the Mine's;
// a confirmed tutorial is not started again. Zero means no tutorial and is filtered out by the
// caller.
void TriggerTutorial(Tutorial* tutorial, int tutorialNumber) {
    const bool confirmed = tutorialNumber == 3 ? Tutorial::pressedOkAnvil : Tutorial::pressedOkMine;
    if (!confirmed && tutorial) tutorial->SetTutorial(tutorialNumber);
}

}  // namespace

// Whole prices pass through unchanged. Otherwise the fraction decides: 12.4 leaves 0.4 and becomes
// 12, while 12.5 leaves 0.5 and becomes 13.
double LocalizationScript::RoundHoverPrice(double upgradePrice) {
    const double f = std::fmod(upgradePrice, 1.0);
    if (f == 0) return upgradePrice;
    return f < 0.5 ? std::floor(upgradePrice) : std::ceil(upgradePrice);
}

// Besides showing the texts, this stores the rounded price and the counts in the statics that
// PurchaseUpgrade checks and ReduceBars charges. Filling a node's tooltip is therefore part of
// preparing its purchase.
void LocalizationScript::SetSkillTreeTexts(const std::string& upgradeName, int upgradeType, double upgradePrice,
                                           int purchaseCount, int totalPurchaseCount) {
    currentHoverPrice = RoundHoverPrice(upgradePrice);
    currentPurchaseCount = purchaseCount;
    currentTotalPurchaseCount = totalPurchaseCount;
    SkillTreeText(upgradeName, upgradeType, currentHoverPrice, purchaseCount, totalPurchaseCount);
}

void SkillTree::ErrorSound() {
    if (audioManager) audioManager->Play("CantAfford");
}

// Works from the hovered statics alone and checks no balance; PurchaseUpgrade must have matched
// the hover and compared the price first.
void SkillTree::ReduceBars() {
    for (Metal m : kMetals)
        if (CurrencyFlag(m)) Bars(m) -= LocalizationScript::currentHoverPrice;
}

void SkillTree::UpdateTooltipText() {
    if (!locScript) return;
    // The hovered price is already whole, so rounding it again changes nothing. The count is
    // current only because the purchase updated currentPurchaseCount before this call.
    locScript->SetSkillTreeTexts(Tooltip::upgradeName, Tooltip::upgradeType, LocalizationScript::currentHoverPrice,
                                 LocalizationScript::currentPurchaseCount,
                                 LocalizationScript::currentTotalPurchaseCount);
}

void SkillTree::PressOkEndless() {
    if (audioManager) audioManager->Play("UI_Click1");
    // Clearing this lets SkillTreeDrag handle zoom and drags again, while hasPressedEndlessOK
    // keeps ClosePurchase from reopening the pop-up.
    isInEndlessPopUp = false;
    hasPressedEndlessOK = true;
    setShown(endlessUpgradesPopUp, false);
}

// Resolves the name, makes the hovered statics fit the node, asks for confirmation on touch
// devices, then checks level and balance before anything is changed. Every refusal returns before
// the first effect, so a failed purchase leaves balance and level as they were.
void SkillTree::PurchaseUpgrade(const std::string& upgradeName) {
    const UpgradePurchase* purchase = FindUpgradePurchase(upgradeName);
    const UpgradeEntry* entry = purchase ? FindUpgradeByPurchaseName(upgradeName) : nullptr;
    // The endless list is searched only when the name is no ordinary purchase, so at most one of
    // entry and endless is set.
    const EndlessEntry* endless = purchase ? nullptr : FindEndlessUpgrade(upgradeName);
    if (!entry && !endless) {
        pf::Log::warning("No upgrade is named " + upgradeName);
        return;
    }

    // The purchase charges and applies the hovered values. A click can come
    // without a hover of its node (a keyboard, a touch without an entry, a
    // node whose tooltip found no key, or before the first hover), so make
    // them this node's, as its hover would, before anything is compared.
    if (entry && !HoverBelongsTo(*entry)) TakeHover(*entry);
    if (endless && !HoverBelongsTo(*endless)) TakeHover(*endless);

    if (MobileAndTesting::isMobile) {
        if (audioManager) audioManager->Play("UI_Click1");
        // The first touch stores the name, opens the confirmation and stops below. A call goes on
        // to buy only while pressedPurchaseMobile is set, and entering a node clears it.
        upgradeNameMobile = upgradeName;
        setShown(skillTreeDark, true);
        setShown(skillTreeTooltip, true);
        if (skillTreeTooltip) {
            skillTreeTooltip->setLocalPosition({0, 50, 0});
            skillTreeTooltip->setLocalScale({1.69f, 1.69f, 0});
        }
        CheckPosOfBnts();
        if (!pressedPurchaseMobile) return;
    }

    if (endless) {
        BuyEndless(*endless);
        return;
    }
    // A complete upgrade sells no further level.
    if (*entry->purchaseCount >= entry->maxLevel) {
        ErrorSound();
        return;
    }
    // One currency is expected to be flagged, which the hover check above provides. With none
    // flagged the balance would count as 0 and any positive price would be refused.
    double available = 0;
    for (Metal m : kMetals)
        if (CurrencyFlag(m)) available = Bars(m);
    // A balance equal to the price is enough and leaves 0.
    if (available < LocalizationScript::currentHoverPrice) {
        ErrorSound();
        return;
    }
    if (purchase->tutorialTrigger) TriggerTutorial(tutorialScript, purchase->tutorialTrigger);

    // Records the level and copies the new count into the hovered statics. Without that copy the
    // tooltip would show the old level, and the next click would take the hover as stale.
    auto mark = [&] {
        *purchase->purchased = true;
        *purchase->purchaseCount += 1;
        LocalizationScript::currentPurchaseCount = *purchase->purchaseCount;
    };
    switch (purchase->effect) {
        case PurchaseEffect::Step:
            // The charge that follows uses the price stored at the hover, not the catalogue price
            // read again after the steps.
            for (const StepChange& step : purchase->steps) step.apply();
            ReduceBars();
            mark();
            break;
        case PurchaseEffect::MetalUnlock:
            ReduceBars();
            mark();
            totalMaterialRocksSpawning += 1;
            // Material codes count from 1 and the arrays from 0, so code 2 uses entry 1.
            setShown(fallingSkillTree[MaterialCode(purchase->metal) - 1], true);
            setShown(fallingMainMenu[MaterialCode(purchase->metal) - 1], true);
            break;
        case PurchaseEffect::AllRockChances: {
            ReduceBars();
            // The increase is a percentage: 5 gives a factor of 1.05. It multiplies the current
            // chances, so levels compound: 0.2 becomes 0.21, then 0.2205.
            const float factor = 1.0f + allRockSpawnChanceIncrease / 100.0f;
            for (float* chance : kRockChances) *chance *= factor;
            mark();
            break;
        }
        case PurchaseEffect::FlagOnly:
            ReduceBars();
            mark();
            break;
    }
    ClosePurchase();
}

// Writes the statics that entering the node would leave, but moves no frame and sets no icon. The
// final upgrade is recognised by its stem, as no scene node with its flag is at hand.
void SkillTree::TakeHover(const UpgradeEntry& e) {
    Tooltip::hoveringEndless = 0;
    Tooltip::upgradeType = e.type;
    SetCurrency(e.metal);
    Tooltip::isFinalUpgradeHover = e.stem == "finalUpgrade";
    Tooltip::upgradeName = std::string(e.textKey);
    if (locScript) locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount, e.maxLevel);
}

void SkillTree::TakeHover(const EndlessEntry& e) {
    Tooltip::hoveringEndless = e.hoverNumber;
    Tooltip::upgradeType = e.type;
    SetCurrency(e.metal);
    Tooltip::isFinalUpgradeHover = false;
    Tooltip::upgradeName = std::string(e.textKey);
    if (locScript)
        locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount, kEndlessMaxLevel);
}

void SkillTree::BuyEndless(const EndlessEntry& e) {
    // A reference to the live balance, whereas the price below is a copy. The check, the charge
    // and the growth thus all use the same price, whatever the steps change.
    double& bars = Bars(e.metal);
    const double price = *e.price;
    if (bars < price) {
        ErrorSound();
        return;
    }
    for (const EndlessPurchase& p : kEndlessPurchases)
        if (p.purchaseName == e.purchaseName)
            for (const StepChange& step : p.steps) step.apply();
    // The next price grows from the one just paid: 100 with a factor of 1.5 would become 150. No
    // level limit is tested here, so the balance alone ends the buying.
    bars -= price;
    *e.price = price * static_cast<double>(e.factor);
    *e.purchaseCount += 1;
    LocalizationScript::currentPurchaseCount = *e.purchaseCount;
    ClosePurchase();
}

// Both kinds of purchase end here, after their effects, charge and level are in place, because the
// refreshes below read those results.
void SkillTree::ClosePurchase() {
    if (audioManager) audioManager->Play("Click_1");
    // The effective pickaxe stats with the new upgrade statics.
    if (theAnvilScript)
        theAnvilScript->DisplayEquippedAndSetStats(TheAnvil::equippedMineTime, TheAnvil::equippedMinePower,
                                                   TheAnvil::equipped2XChance, TheAnvil::equippedMiningArea);
    CheckUpgrades();
    UpdateTooltipText();
    // A rock chance bought here is also the Mine's chance of that metal.
    if (theMineScript) theMineScript->UpdateChances();
    if (goldAndOreScript) goldAndOreScript->SetTotalResourcesText();
    // Raised before the achievement check and the pop-up test, so that this purchase counts in
    // both. Endless purchases add to the total as well.
    totalSkillTreeUpgradesPurchased += 1;
    Achievements::CheckAch();
    // The test is "at least", not "equal", so until OK has been pressed each further purchase past
    // the total opens the pop-up again.
    if (totalSkillTreeUpgradesPurchased >= kTreeLevelsTotal && !hasPressedEndlessOK) {
        isInEndlessPopUp = true;
        setShown(endlessUpgradesPopUp, true);
        setShown(endlessUpgradesParent, true);
    }
}
