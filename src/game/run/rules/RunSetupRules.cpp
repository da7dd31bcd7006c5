/*
 * Maps current upgrade values to potion strengths through step tables, and makes the random draws
 * for the experience potion and golden touch.
 */
#include "game/run/rules/RunSetupRules.h"

#include <array>

#include "platform/SceneObject.h"
#include "platform/Random.h"

namespace run {
namespace {

struct Step {
    float below;  ///< exclusive upper bound of the row
    float value;
};

// The first matching row wins, so rows must stay in ascending order. A worth of 12 is not below
// 12, so it falls to the row of 20 and yields 3; from 100 on, the fallback 8 applies.
template <std::size_t N>
float byThreshold(const std::array<Step, N>& steps, float x, float otherwise) {
    for (const Step& s : steps)
        if (x < s.below) return s.value;
    return otherwise;
}

constexpr std::array<Step, 7> kWorth{{{7, 1}, {12, 2}, {20, 3}, {30, 4}, {50, 5}, {70, 6}, {100, 7}}};
constexpr std::array<Step, 5> kPickaxe{{{1.06f, 0.02f}, {1.13f, 0.03f}, {1.3f, 0.04f}, {1.4f, 0.05f}, {1.6f, 0.08f}}};
constexpr std::array<Step, 3> kDouble{{{11, 2}, {20, 3}, {50, 4}}};

}  // namespace

float MaterialWorthPotionStrength(float worth) { return byThreshold(kWorth, worth, 8.0f); }
float PickaxeStatsPotionStrength(float strength) { return byThreshold(kPickaxe, strength, 0.1f); }
float DoubleChancePotionStrength(float chance) { return byThreshold(kDouble, chance, 5.0f); }
float DrawXpPotionStrength() { return pf::Random::range(0.13f, 0.21f); }

bool DrawGoldenTouch(int midasTouchChance) {
    return pf::Random::range(0.0f, 100.0f) < static_cast<float>(midasTouchChance);
}

}  // namespace run
