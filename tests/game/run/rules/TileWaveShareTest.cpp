/*
 * Checks how a wave's rocks are shared over 14 rows so that the total comes out exact. Each row
 * gets the whole-number share, may win one rock of the remainder by a draw, and the last row takes
 * what nobody won. The count of won rocks is carried from row to row and links these steps.
 */
#include "game/run/rules/TileWaveShare.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>

#include "platform/Random.h"

namespace {

using run::TileWaveShare;

/// Rocks each of the 14 rows places, in the order the row routine asks for them.
std::array<int, 14> distribute(int total, const std::function<float()>& drawU) {
    std::array<int, 14> perRow{};
    int rocksLeftAdded = 0;
    for (int row = 0; row < 14; ++row) {
        perRow[row] += TileWaveShare::BaseShare(total);
        if (TileWaveShare::WinsExtraRock(total, drawU(), rocksLeftAdded)) perRow[row] += 1;
        // The top-up must follow the row's own draw. With 25 rocks and no win before the last row,
        // topping up 11 first and then winning one more would place 26.
        perRow[row] += TileWaveShare::LastRowTopUp(total, row, rocksLeftAdded);
    }
    return perRow;
}

int sum(const std::array<int, 14>& a) {
    int s = 0;
    for (int v : a) s += v;
    return s;
}

TEST(TileWaveShareTest, RowsPlaceExactlyTheRunsRockCount) {
    pf::Random::seed(3);
    // The constant draws cover the extremes, where every row wins or none does; the total must not
    // depend on luck.
    const std::function<float()> draws[] = {
        [] { return 0.0f; }, [] { return 1.0f; }, [] { return pf::Random::value(); }, [] { return 0.5f; }};
    for (int total = 0; total <= 600; ++total)
        for (const auto& draw : draws) ASSERT_EQ(sum(distribute(total, draw)), total) << total;
}

TEST(TileWaveShareTest, TwentyFiveRocks) {
    EXPECT_EQ(TileWaveShare::BaseShare(25), 1);
    EXPECT_EQ(TileWaveShare::Remainder(25), 11);
    int added = 0;
    // The chance is the remainder over the rows, 11 / 14 = 0.785714..., so 0.7857142 wins and 0.79
    // does not.
    EXPECT_TRUE(TileWaveShare::WinsExtraRock(25, 0.7857142f, added));
    EXPECT_FALSE(TileWaveShare::WinsExtraRock(25, 0.79f, added));
    EXPECT_EQ(added, 1);
    // No row wins: the last row takes all 11.
    auto rows = distribute(25, [] { return 1.0f; });
    for (int r = 0; r < 13; ++r) EXPECT_EQ(rows[r], 1);
    EXPECT_EQ(rows[13], 12);
    // Every row wins: the first 11 rows get their extra rock, the counter still runs on.
    rows = distribute(25, [] { return 0.0f; });
    for (int r = 0; r < 11; ++r) EXPECT_EQ(rows[r], 2);
    for (int r = 11; r < 14; ++r) EXPECT_EQ(rows[r], 1);
}

TEST(TileWaveShareTest, MultiplesOfFourteenAndSmallRuns) {
    auto rows = distribute(28, [] { return 0.0f; });
    for (int v : rows) EXPECT_EQ(v, 2);
    // Fewer rocks than rows give a base share of 0, so without a win all five land in the last
    // row.
    rows = distribute(5, [] { return 1.0f; });
    for (int r = 0; r < 13; ++r) EXPECT_EQ(rows[r], 0);
    EXPECT_EQ(rows[13], 5);
    EXPECT_EQ(TileWaveShare::LastRowTopUp(25, 12, 0), 0);
}

TEST(TileWaveShareTest, WaveSharesOutAtMostFourteenRowsOfTheCap) {
    struct Case {
        int asked, shared;
    };
    // The cap is 450 rocks a row, 14 * 450 = 6300; one rock more is dropped, not carried over.
    for (Case c : {Case{0, 0}, Case{25, 25}, Case{334, 334}, Case{6300, 6300}, Case{6301, 6300},
                   Case{INT_MAX, 6300}}) {
        EXPECT_EQ(TileWaveShare::WaveCount(c.asked), c.shared) << c.asked;
    }
    EXPECT_EQ(TileWaveShare::BaseShare(TileWaveShare::WaveCount(INT_MAX)), 450);
}

}  // namespace
