#pragma once
// A private random generator for looks only (particle spread, flicker). It
// never touches the game's Random, so effects cannot shift gameplay draws.
// Each instance, copies included, gets a fresh sequence in creation order, so
// a run stays reproducible and pooled copies do not move in lockstep.
#include <cstdint>

namespace pf {

class VisualRandom {
public:
    VisualRandom() : state_(nextSeed()) {}
    VisualRandom(const VisualRandom&) : state_(nextSeed()) {}
    VisualRandom& operator=(const VisualRandom&) { return *this; }

    void seed(std::uint64_t s) { state_ = s ? s : 1; }

    /// 0..1, both ends possible.
    float value() {
        // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        std::uint64_t x = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<float>(static_cast<double>(x >> 40) / 16777215.0);
    }
    /// lo..hi, both ends possible.
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }
    /// 0 .. n-1 (0 when n < 1).
    int index(int n) {
        if (n < 1) return 0;
        int i = static_cast<int>(value() * static_cast<float>(n));
        return i >= n ? n - 1 : i;
    }

private:
    static std::uint64_t nextSeed() {
        static std::uint64_t counter = 0;
        // splitmix64 of a counter: distinct, well spread seeds.
        std::uint64_t z = (++counter) * 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return z ? z : 1;
    }
    std::uint64_t state_;
};

}  // namespace pf
