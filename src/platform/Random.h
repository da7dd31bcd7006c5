#pragma once
// The one random generator of the game. Integer ranges exclude their upper
// bound, float ranges include both ends. Tests seed it or script its draws.
#include <cstdint>
#include <deque>
#include <variant>

#include "platform/Math.h"

namespace pf {

class Random {
public:
    /// Restart the sequence from a seed (the game seeds once at start).
    static void seed(std::uint64_t s);

    /// Integer from lo up to hi, hi excluded. With hi < lo the draw runs from lo
    /// down towards hi, hi still excluded: range(77, -77) gives 77 ... -76.
    /// lo == hi returns lo.
    static int range(int lo, int hi);

    /// Float from lo to hi with both ends included (either order).
    static float range(float lo, float hi);

    /// A uniform point inside the unit circle.
    static Vec2 insideUnitCircle();

    /// A float in 0..1, both ends included.
    static float value();

    /// Scripted draws: the next draws return these values instead of random ones,
    /// in order. An int draw takes a scripted int, a float draw a scripted float;
    /// a scripted value of the other kind is converted. Values outside the
    /// requested range are returned as they are (the test asked for them).
    static void scriptInts(std::initializer_list<int> values);
    static void scriptFloats(std::initializer_list<float> values);
    static void clearScript();
    static std::size_t scriptedLeft();

    /// How many draws were made since the last seed (for determinism checks).
    static std::uint64_t drawCount();

private:
    static std::uint64_t nextRaw();
};

}  // namespace pf
