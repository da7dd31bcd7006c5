/*
 * Applies the change that a purchase makes and finds a purchase's row by scanning the table.
 */
#include "game/upgrades/economy/UpgradePurchases.h"

// An empty change, such as the second slot of a one-step row, has neither target and does nothing.
void StepChange::apply() const {
    if (intTarget) {
        *intTarget = op == StepOp::Add ? *intTarget + *intStep : *intTarget - *intStep;
    } else if (floatTarget) {
        *floatTarget = op == StepOp::Add ? *floatTarget + *floatStep : *floatTarget - *floatStep;
    }
}

const UpgradePurchase* FindUpgradePurchase(std::string_view purchaseName) {
    for (const UpgradePurchase& p : kUpgradePurchases)
        if (p.purchaseName == purchaseName) return &p;
    return nullptr;
}
