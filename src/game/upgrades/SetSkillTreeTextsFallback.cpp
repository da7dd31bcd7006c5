// A stand-in for the tree purchase's SetSkillTreeTexts while that code is on its
// way: weak, so the purchase's own definition replaces it at link time. Delete
// this file once the purchase's definition is in.
#include <cmath>

#include "game/localization/LocalizationScript.h"

__attribute__((weak)) void LocalizationScript::SetSkillTreeTexts(const std::string& upgradeName, int upgradeType,
                                                                 double upgradePrice, int purchaseCount,
                                                                 int totalPurchaseCount) {
    // The price is shown and charged rounded half up.
    const double f = std::fmod(upgradePrice, 1.0);
    currentHoverPrice = f == 0 ? upgradePrice : (f < 0.5 ? std::floor(upgradePrice) : std::ceil(upgradePrice));
    currentPurchaseCount = purchaseCount;
    currentTotalPurchaseCount = totalPurchaseCount;
    SkillTreeText(upgradeName, upgradeType, currentHoverPrice, purchaseCount, totalPurchaseCount);
}
