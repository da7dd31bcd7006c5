#pragma once
// How a rock reacts to what touches it: the hit source by layer then tag, the
// projectile damage factors, and the damage step of a pickaxe strike with its
// double, insta-mine and axe edges. Plain functions over plain inputs.
#include <string_view>

namespace run {

/// Layers of the things that strike rocks.
inline constexpr int kPickaxeLayerLeft = 6;   ///< a pickaxe left of its rock, and its hit colliders
inline constexpr int kPickaxeLayerRight = 11;
inline constexpr int kHammerLayer = 7;
inline constexpr int kRockLayerA = 9;
inline constexpr int kRockLayerB = 10;

enum class HitSource { None, PickaxeStrike, Hammer, BeamPH, BeamS, LightningSplash, PlazmaBall, Dynamite, Fire };

/// The layer is tested first, then the tag; the first match applies.
HitSource ClassifyHit(int layer, std::string_view tag);

/// The damage factors that the projectiles multiply with the pickaxe power.
struct ProjectileFactors {
    float lightningDamage = 0;
    float plazmaBallTotalDamage = 1;
    float explosionDamagage = 0;
};

/// Damage of a projectile or splash hit before its double roll; 0 for other sources.
float ProjectileDamage(HitSource source, float power, const ProjectileFactors& f);

/// Whether the source makes the projectile double roll.
bool HasProjectileDoubleRoll(HitSource source);

/// The projectile double roll: one integer draw 0..99, made whatever the flag says.
bool RollProjectileDouble(bool purchased, float allProjectileDoubleDamageIncrease);

struct StrikeInputs {
    float power = 0;                 ///< the effective pickaxe power
    float current2XPowerChance = 0;  ///< percent
    float doubleDamageChance = 0;    ///< percent, added to the double chance
    float instaMineChance = 0;       ///< percent
    bool axeFound = false;
    float runeImproveAll = 0;
    float archeologistIncrease = 0;
    bool isBigRock = false;
};

/// The damage step of one pickaxe strike.
struct StrikeDamage {
    bool applies = true;     ///< false: the rock takes no damage call at all (insta-mine on the big rock)
    float damage = 0;
    bool doubled = false;    ///< counts as a double-power hit
    bool instaMine = false;  ///< counts as an insta-mine hit (never on the big rock)
};

StrikeDamage RollStrikeDamage(const StrikeInputs& in);

}  // namespace run
