#pragma once
// A sound: mono float samples with a name. Clips are made at start by the
// synthesizer and shared (sources and mixer voices keep them alive).
#include <memory>
#include <string>
#include <vector>

namespace pf {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    /// Mono samples in -1..1 at kSampleRate.
    std::vector<float> samples;

    /// Length in seconds at normal pitch.
    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace pf
