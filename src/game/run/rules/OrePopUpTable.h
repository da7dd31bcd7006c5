#pragma once
// The eight metals as the pop-ups and the results frame see them: the scale
// code a spawner puts on a pop-up, the names of its icons and target frames,
// and whether the tree has unlocked the metal. Index = material type code - 1.
#include <array>
#include <string_view>

namespace popups {

inline constexpr int kMetalCount = 8;

struct MetalRow {
    float scaleCode;              ///< uniform scale a spawner sets on a pop-up
    std::string_view oreIcon;     ///< ore icon child of a rock pop-up
    std::string_view barIcon;     ///< bar icon child of a bar pop-up
    std::string_view oreFrame;    ///< run-screen ore counter frame
    std::string_view totalFrame;  ///< hub bar total frame
};

// The frame names are spelled as the scene spells them ("Iriduim", "Pianite").
inline constexpr std::array<MetalRow, kMetalCount> kMetals{{
    {0.25f, "GoldOre", "goldBar", "GoldIcon_frame", "TotalGoldFrame"},
    {0.35f, "CopperOre", "copperBar", "CopperIcon_frame", "TotalCopperFrame"},
    {0.45f, "IronOre", "ironBar", "IronIcon_frame", "TotalIronFrame"},
    {0.55f, "CobaltOre", "cobaltBar", "CobaltIcon_frame", "TotalCobaltFrame"},
    {0.65f, "UraniumOre", "uraniumBar", "UraniumIcon_frame", "TotalUraniumFrame"},
    {0.75f, "IsmiumOre", "ismiumBar", "IsmiumIcon_frame", "TotalIsmiumFrame"},
    {0.85f, "IridiumOre", "iridiumBar", "IridiumIcon_frame", "TotalIriduimFrame"},
    {0.95f, "PainiteOre", "painiteBar", "PainiteIcon_frame", "TotalPianiteFrame"},
}};
static_assert(kMetals.size() == 8);

/// The material type code (1..8) of a scale code: above 0.9 painite, above 0.8
/// iridium ... above 0.2 gold; 0 (no material) at 0.2 or less. Strict bounds:
/// exactly 0.3 is gold.
int DecodeMaterialScale(float scaleX);

/// Gold always; the other seven once the tree has unlocked them. False outside 1..8.
bool IsMetalUnlocked(int materialType);

}  // namespace popups
