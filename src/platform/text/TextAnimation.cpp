/*
 * Computes character offsets purely from effect, index, time and font size, keeping no state
 * between frames. The two-flag overload sums what the single-effect one returns.
 */
#include "platform/text/TextAnimation.h"

#include <cmath>

namespace pf {
namespace {
constexpr float kTau = 6.28318530718f;
}

Vec2 TextAnimation::offset(TextEffect effect, int charIndex, float t, float fontSize) {
    float phase = static_cast<float>(charIndex) / kWaveCharsPerCycle;
    switch (effect) {
        case TextEffect::Wave:
            // The phase is subtracted, so later characters lag: at t = 0 and size 36, character 2
            // has phase 0.25 and sits at -2.88.
            return {0, kWaveAmplitude * fontSize * std::sin(kTau * (t * kWaveSpeed - phase))};
        case TextEffect::Bounce: {
            // Half of each cycle is a hop (|sin|), the other half rest on the line.
            float c = t * kBounceSpeed - phase * 0.5f;
            // Using floor keeps f in 0..1 for negative c as well: character 4 at t = 0 gives c =
            // -0.25 and f = 0.75, at rest.
            float f = c - std::floor(c);
            float hop = f < 0.5f ? std::sin(kTau * f) : 0.0f;
            return {0, kBounceAmplitude * fontSize * hop};
        }
        case TextEffect::None: break;
    }
    return {};
}

Vec2 TextAnimation::offset(bool wave, bool bounce, int charIndex, float t, float fontSize) {
    Vec2 o;
    if (wave) o = o + offset(TextEffect::Wave, charIndex, t, fontSize);
    if (bounce) o = o + offset(TextEffect::Bounce, charIndex, t, fontSize);
    return o;
}

}  // namespace pf
