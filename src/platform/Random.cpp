/*
 * Produces the game's random numbers from one shared state. Each public draw first looks at the
 * script queue and takes its front value if there is one; otherwise it shapes the output of
 * nextRaw(). Both paths add to the draw count, and seed() resets the state, the count and the
 * script together, so a script must be queued after seeding.
 */
#include "platform/Random.h"

#include <cmath>

namespace pf {
namespace {
// splitmix64 seeded xoshiro256**: small, fast and the same on every platform.
struct State {
    std::uint64_t s[4]{};
    std::uint64_t draws = 0;
    std::deque<std::variant<int, float>> script;
};
State g;

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Seeds during static initialization, so draws work before any explicit seed(); it must stay below
// g, which has to be constructed first.
struct Seeder {
    Seeder() { Random::seed(12345); }
} g_seeder;
}  // namespace

void Random::seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // splitmix advances x on each call, so the four words differ and cannot all be zero, a state
    // the generator would never leave.
    for (auto& v : g.s) v = splitmix(x);
    g.draws = 0;
    g.script.clear();
}

std::uint64_t Random::nextRaw() {
    ++g.draws;
    std::uint64_t* s = g.s;
    std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (!g.script.empty()) {
        auto v = g.script.front();
        g.script.pop_front();
        ++g.draws;
        return std::holds_alternative<int>(v) ? std::get<int>(v) : static_cast<int>(std::get<float>(v));
    }
    if (lo == hi) {
        // Counted as a draw, though the generator does not advance; returning here also avoids a
        // modulo by zero below.
        ++g.draws;
        return lo;
    }
    if (hi > lo) {
        // Widened to 64 bits because hi - lo can overflow an int. For range(3, 7) the span is 4,
        // the remainder 0..3 and the result 3..6.
        std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(lo + static_cast<std::int64_t>(nextRaw() % span));
    }
    // Reversed bounds: lo down to hi + 1.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(lo) - hi);
    return static_cast<int>(lo - static_cast<std::int64_t>(nextRaw() % span));
}

float Random::value() {
    if (!g.script.empty()) {
        auto v = g.script.front();
        g.script.pop_front();
        ++g.draws;
        return std::holds_alternative<float>(v) ? std::get<float>(v) : static_cast<float>(std::get<int>(v));
    }
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(nextRaw() >> 40) / 16777215.0f;
}

float Random::range(float lo, float hi) {
    // A scripted value is the final result, neither scaled nor clamped to the bounds.
    if (!g.script.empty()) return value();
    float u = value();
    float r = lo + (hi - lo) * u;
    // Guard the ends against rounding past them.
    float mn = lo < hi ? lo : hi, mx = lo < hi ? hi : lo;
    return r < mn ? mn : (r > mx ? mx : r);
}

Vec2 Random::insideUnitCircle() {
    // A scripted pair is returned as the point itself, without the circle test.
    if (g.script.size() >= 2) {
        float x = value();
        float y = value();
        return {x, y};
    }
    // Draws from the enclosing square until a point falls inside the circle, which keeps it
    // uniform; each try costs two draws, so the draw count varies.
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

void Random::scriptInts(std::initializer_list<int> values) {
    for (int v : values) g.script.emplace_back(v);
}
void Random::scriptFloats(std::initializer_list<float> values) {
    for (float v : values) g.script.emplace_back(v);
}
void Random::clearScript() { g.script.clear(); }
std::size_t Random::scriptedLeft() { return g.script.size(); }
std::uint64_t Random::drawCount() { return g.draws; }

}  // namespace pf
