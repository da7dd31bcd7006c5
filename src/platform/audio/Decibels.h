#pragma once
// Volume in decibels and its linear gain. -80 dB and below is silence, which
// is also where minus infinity (the log of a zero slider) lands.
#include <cmath>

namespace pf {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

/// Linear gain of a level in dB: 0 dB -> 1, -6.02 dB -> 0.5, -80 dB or less -> 0.
inline float decibelsToGain(float db) {
    if (!(db > kSilentDecibels)) return 0.0f;  // also NaN
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace pf
