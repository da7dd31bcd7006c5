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

bool* MetalUnlockFlag(Metal metal) {
    switch (metal) {
        case Metal::Copper: return &SkillTree::spawnCopper_purchased;
        case Metal::Iron: return &SkillTree::spawnIron_purchased;
        case Metal::Cobalt: return &SkillTree::cobaltSpawn_purchased;
        case Metal::Uranium: return &SkillTree::uraniumSpawn_purchased;
        case Metal::Ismium: return &SkillTree::ismiumSpawn_purchased;
        case Metal::Iridium: return &SkillTree::iridiumSpawn_purchased;
        case Metal::Painite: return &SkillTree::painiteSpawn_purchased;
        default: return nullptr;
    }
}
