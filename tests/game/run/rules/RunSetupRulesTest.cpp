/*
 * Checks the step tables that turn a current stat into a potion strength, the draws for the XP
 * potion and golden touch, and the two clock texts. The strength tables are probed just below and
 * exactly on their bounds, because a value equal to a bound already belongs to the higher step.
 * The golden touch draws are scripted, while the XP potion is sampled from a seeded generator.
 */
#include "game/run/rules/RunClockText.h"
#include "game/run/rules/RunSetupRules.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

TEST(PotionStrengths, ThresholdsAreExclusive) {
    struct Case {
        float x, worth, pickaxe, dbl;
    };
    EXPECT_FLOAT_EQ(run::MaterialWorthPotionStrength(1), 1);
    // The last step is open-ended: 100 and a million both give 8.
    const std::pair<float, float> worth[] = {{6.99f, 1}, {7, 2}, {11.9f, 2}, {12, 3}, {20, 4}, {30, 5},
                                             {50, 6},    {70, 7}, {99.9f, 7}, {100, 8}, {1e6f, 8}};
    for (auto [x, v] : worth) EXPECT_FLOAT_EQ(run::MaterialWorthPotionStrength(x), v) << x;
    const std::pair<float, float> pickaxe[] = {{1, 0.02f},     {1.06f, 0.03f}, {1.13f, 0.04f}, {1.29f, 0.04f},
                                               {1.3f, 0.05f},  {1.4f, 0.08f},  {1.6f, 0.1f},   {3, 0.1f}};
    for (auto [x, v] : pickaxe) EXPECT_FLOAT_EQ(run::PickaxeStatsPotionStrength(x), v) << x;
    const std::pair<float, float> dbl[] = {{0, 2}, {10.9f, 2}, {11, 3}, {20, 4}, {49, 4}, {50, 5}};
    for (auto [x, v] : dbl) EXPECT_FLOAT_EQ(run::DoubleChancePotionStrength(x), v) << x;
}

TEST(PotionStrengths, XpPotionStaysInItsRange) {
    pf::Random::seed(11);
    for (int i = 0; i < 2000; ++i) {
        float s = run::DrawXpPotionStrength();
        ASSERT_GE(s, 0.13f);
        ASSERT_LE(s, 0.21f);
    }
}

TEST(GoldenTouch, DrawOfExactlyTheChanceFails) {
    pf::Random::scriptFloats({19.99f, 20.0f, 0.0f});
    EXPECT_TRUE(run::DrawGoldenTouch(20));
    EXPECT_FALSE(run::DrawGoldenTouch(20));
    // With a chance of 0 even the lowest draw fails, since 0 is not below 0.
    EXPECT_FALSE(run::DrawGoldenTouch(0));
}

TEST(RunClockText, WaveAndRunningTexts) {
    EXPECT_EQ(run::WaveTimerText(15), "15:00");
    EXPECT_EQ(run::WaveTimerText(9), "09:00");
    EXPECT_EQ(run::WaveTimerText(120), "120:00");
    // Hundredths are cut off, not rounded: 14.257 shows 25, and 2.999 stays at 02:99 instead of
    // moving on to 03:00.
    EXPECT_EQ(run::RunningTimerText(14.257f), "14:25");
    EXPECT_EQ(run::RunningTimerText(0.0f), "00:00");
    EXPECT_EQ(run::RunningTimerText(2.999f), "02:99");
    EXPECT_EQ(run::RunningTimerText(16.5f), "16:50");
}

}  // namespace
