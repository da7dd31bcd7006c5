/*
 * Splits a wave's rocks over its rows; the caller carries rocksLeftAdded from row to row, starting
 * a wave at zero.
 */
#include "game/run/rules/TileWaveShare.h"

#include <cmath>

namespace run {
namespace {
float share(int total) { return static_cast<float>(total) / static_cast<float>(kTileRows); }
}  // namespace

int TileWaveShare::WaveCount(int total) { return total > kMostRocks ? kMostRocks : total; }

int TileWaveShare::BaseShare(int total) { return static_cast<int>(share(total)); }

int TileWaveShare::Remainder(int total) { return total % kTileRows; }

bool TileWaveShare::WinsExtraRock(int total, float u, int& rocksLeftAdded) {
    const float a = share(total);
    // The fraction is the row's chance: 30 rocks give 2.14, so about 0.14.
    if (!(u <= a - std::floor(a))) return false;
    const bool places = rocksLeftAdded < Remainder(total);
    ++rocksLeftAdded;
    return places;
}

int TileWaveShare::LastRowTopUp(int total, int row, int rocksLeftAdded) {
    if (row != kTileRows - 1) return 0;
    // Surplus wins can push the counter past the remainder, hence the floor at zero.
    const int missing = Remainder(total) - rocksLeftAdded;
    return missing > 0 ? missing : 0;
}

}  // namespace run
