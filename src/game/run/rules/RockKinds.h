#pragma once
// What a rock is made of: the eight metals with their visuals and pop-up scale,
// the kind roll over the unlocked metals, the chest rolls and the starting hit
// points. Plain functions over plain inputs, so the rock component stays a thin
// layer over the shared statics and the rules can be checked on their own.
#include <array>
#include <string_view>

#include "game/state/Metals.h"

namespace run {

// A metal's own visuals (full body, chunk overlay, broken body) are columns of
// the metal sheet (game/state/Metals.def).

inline constexpr std::string_view kPlainBody = "RockFull";
inline constexpr std::string_view kPlainBroken = "Rock1Broken";
inline constexpr std::string_view kChestBody = "Chest";
inline constexpr std::string_view kChestOpen = "Chest_open";
inline constexpr std::string_view kGoldenChestBody = "GoldenChest";
inline constexpr std::string_view kGoldenChestOpen = "GoldenChest_open";

/// Pop-up scale code of a material code (from the metal sheet); anything
/// outside 1..8 pays as gold.
float PopUpScaleOf(int material);

/// The chances that decide a rock's kind, indexed by material code (index 0 unused).
struct RockChances {
    std::array<bool, ::kMetalCount + 1> unlocked{};  ///< gold is always in; its flag is not read
    std::array<float, ::kMetalCount + 1> chunk{};
    std::array<float, ::kMetalCount + 1> full{};
};

/// The rolled kind: a metal's chunk or full rock, or plain (Metal::None).
struct RockKind {
    Metal material = Metal::None;
    bool isChunk = false;
    bool isFull = false;
    /// The material type code the rock pays in: plain rocks pay gold.
    int payMaterial() const { return MaterialCode(material == Metal::None ? Metal::Gold : material); }
    bool operator==(const RockKind&) const = default;
};

/// The kind roll: painite down to copper while unlocked, each with a chunk and a
/// full draw over the range that the richer metals left, then gold, else plain.
/// The draws of the later metals are still made once a kind is chosen.
RockKind RollRockKind(const RockChances& chances);

struct ChestInputs {
    bool chestsChosen = false;
    float rockSpawnChance = 0;  ///< percent chance of a chest
    bool goldenChestsChosen = false;
    bool spawnedGoldenChest = false;  ///< this run already has its golden chest
    bool doSpawnGoldenChest = false;  ///< this run may have one
    int totalRocksToSpawn = 0;
};

struct ChestRoll {
    bool chest = false;
    bool goldenChest = false;
    bool operator==(const ChestRoll&) const = default;
};

/// The golden chest's threshold against a draw from 0..95: 100 over half the
/// run's rock count. Runs of fewer than two rocks use a half of 1, so the chest
/// always comes instead of dividing by zero.
float GoldenChestThreshold(int totalRocksToSpawn);

/// The chest rolls made on an already rolled rock.
ChestRoll RollChests(const ChestInputs& in);

struct HitPointInputs {
    int talentLevel = 1;
    int talentLevelHpIncrease = 2;
    bool hornFound = false;
    float hornRockDecrease = 0;
    float artifactBonus = 0;  ///< archaeologist and rune shares, 0 when neither applies
};

/// Starting hit points of a pooled rock.
float RockStartHitPoints(const HitPointInputs& in);

}  // namespace run
