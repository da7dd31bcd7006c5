#pragma once
// The draws made between two runs: the potion strengths by the upgrade level
// they depend on, and the golden-touch test. Plain functions over plain inputs.
namespace run {

/// Potion numbers in the order of the drinker's draw (1..4).
enum Potion : int { MaterialWorthMore = 1, Xp = 2, PickaxeStats = 3, DoubleMaterialAndXPChance = 4 };

/// Strength of the material-worth potion for the current worth multiplier: 1..8.
float MaterialWorthPotionStrength(float materialsTotalWorth);
/// Strength of the pickaxe-stats potion for the current pickaxe strength: 0.02..0.1.
float PickaxeStatsPotionStrength(float improvedPickaxeStrength);
/// Strength of the double-chance potion for the current double chance: 2..5.
float DoubleChancePotionStrength(float doubleXpAndGoldChance);
/// The experience potion's strength: one float draw from 0.13..0.21.
float DrawXpPotionStrength();

/// The golden-touch draw: a float 0..100, strictly below the chance.
bool DrawGoldenTouch(int midasTouchChance);

}  // namespace run
