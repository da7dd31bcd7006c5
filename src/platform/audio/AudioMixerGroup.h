#pragma once
// An output group of the mixer (effects or music). Sources route to a group;
// the group's volume is one of the mixer's exposed decibel parameters.
#include <string>

namespace pf {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, int index)
        : mixer_(&mixer), name_(std::move(name)), index_(index) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    /// The mixer that owns this group and its exposed parameters.
    AudioMixer& mixer() const { return *mixer_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }

private:
    AudioMixer* mixer_;
    std::string name_;
    int index_;
};

}  // namespace pf
