/*
 * Looks up rows of the constant upgrade tables by exact, case-sensitive name with a linear scan,
 * so the first match wins. The pointers refer to the tables themselves and stay valid for the
 * whole run.
 */
#include "game/upgrades/economy/UpgradeCatalogue.h"

const UpgradeEntry* FindUpgradeByPurchaseName(std::string_view purchaseName) {
    for (const UpgradeEntry& e : kUpgradeCatalogue)
        if (e.purchaseName == purchaseName) return &e;
    return nullptr;
}

const UpgradeEntry* FindUpgradeByStem(std::string_view stem) {
    for (const UpgradeEntry& e : kUpgradeCatalogue)
        if (e.stem == stem) return &e;
    return nullptr;
}

const EndlessEntry* FindEndlessUpgrade(std::string_view purchaseName) {
    for (const EndlessEntry& e : kEndlessUpgrades)
        if (e.purchaseName == purchaseName) return &e;
    return nullptr;
}
