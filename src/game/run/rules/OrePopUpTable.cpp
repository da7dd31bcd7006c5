#include "game/run/rules/OrePopUpTable.h"

#include "game/upgrades/SkillTree.h"

namespace popups {

int DecodeMaterialScale(float scaleX) {
    // Highest threshold first; each metal owns (t, t + 0.1].
    static constexpr std::array<float, kMetalCount> kAbove{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (int type = kMetalCount; type >= 1; --type)
        if (scaleX > kAbove[static_cast<std::size_t>(type - 1)]) return type;
    return 0;
}

bool IsMetalUnlocked(int materialType) {
    switch (materialType) {
        case 1: return true;
        case 2: return SkillTree::spawnCopper_purchased;
        case 3: return SkillTree::spawnIron_purchased;
        case 4: return SkillTree::cobaltSpawn_purchased;
        case 5: return SkillTree::uraniumSpawn_purchased;
        case 6: return SkillTree::ismiumSpawn_purchased;
        case 7: return SkillTree::iridiumSpawn_purchased;
        case 8: return SkillTree::painiteSpawn_purchased;
        default: return false;
    }
}

}  // namespace popups
