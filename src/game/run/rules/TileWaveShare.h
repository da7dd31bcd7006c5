#pragma once
// How the 14 rows of a tile wave share the run's rocks: every row its base
// share, the remainder to the rows that win a draw, the shortfall on the last
// row. The row routine calls these in the order of its placement, because the
// placements between them draw from the same generator.
namespace run {

inline constexpr int kTileRows = 14;
inline constexpr int kTilesPerRow = 14;

class TileWaveShare {
public:
    /// The most rocks a wave shares out: 14 rows of the field's cap of 450.
    /// The cap ends the wave after its first rows anyway, and a hand-edited
    /// save asking for billions would otherwise lay them all in one row.
    static constexpr int kMostRocks = kTileRows * 450;
    /// The count the wave shares out for the run's count.
    static int WaveCount(int totalRocksToSpawn);
    /// Rocks every row places: the run's count over 14, truncated.
    static int BaseShare(int totalRocksToSpawn);
    /// Rocks left over after the base shares.
    static int Remainder(int totalRocksToSpawn);
    /// The extra-rock draw of one row, given the drawn u in 0..1. Counts a win in
    /// rocksLeftAdded whether or not the remainder still allows a rock; true when
    /// the row places one extra rock.
    static bool WinsExtraRock(int totalRocksToSpawn, float u, int& rocksLeftAdded);
    /// Rocks the last row (row 13) adds for the remainder the draws missed.
    static int LastRowTopUp(int totalRocksToSpawn, int row, int rocksLeftAdded);
};

}  // namespace run
