#pragma once
// Clips with known shapes for the audio tests.
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace audiotest {

/// A constant level (easy to read back through the mixer).
inline pf::AudioClipRef level(float value, float seconds, std::string name = "level") {
    std::size_t n = static_cast<std::size_t>(std::lround(seconds * pf::AudioClip::kSampleRate));
    return pf::Synth::makeClip(std::move(name), std::vector<float>(n, value));
}

inline pf::AudioClipRef sine(float hz, float seconds) {
    std::size_t n = static_cast<std::size_t>(std::lround(seconds * pf::AudioClip::kSampleRate));
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<float>(std::sin(6.283185307179586 * hz * static_cast<double>(i) / pf::AudioClip::kSampleRate));
    return pf::Synth::makeClip("sine", std::move(s));
}

/// Sign changes of one channel of interleaved stereo (or of mono with stride 1).
inline int zeroCrossings(const float* s, std::size_t count, std::size_t stride = 2) {
    int n = 0;
    for (std::size_t i = stride; i < count * stride; i += stride)
        if ((s[i - stride] < 0) != (s[i] < 0)) ++n;
    return n;
}

}  // namespace audiotest
