#pragma once
// Plays named clips on its object, one at a time, on game time. A clip's pose
// is applied when it starts, every frame after, and at its end (t = 1), after
// which a clip that does not loop stops. The frame in which a clip starts does
// not count towards its duration, so it ends on the first frame at which its
// duration of game time has passed, wherever in the frame it was started.
//
// Switching the object off stops the clip where it is; switching it on plays
// the default clip from its start when one is set and playOnEnable holds.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/render/AnimationClip.h"

namespace pf {

class Animation : public ComponentOf<Animation> {
public:
    /// Name of the clip play() plays and that starts when the object is enabled.
    std::string defaultClip;
    /// Whether enabling plays the default clip.
    bool playOnEnable = true;

    /// Adds a clip; one of the same name is replaced.
    void addClip(AnimationClip clip);
    void addClip(AnimationClipRef clip);
    const AnimationClip* findClip(std::string_view name) const;

    /// Plays the default clip (as play(name)). False without one.
    bool play();
    /// Plays the clip; a clip of that name already playing goes on where it is,
    /// another clip is stopped. An unknown name logs a warning and returns false;
    /// so does nothing on an object that is switched off (returns false).
    bool play(std::string_view name);
    /// Like play(name) but always from the start.
    bool playFromStart(std::string_view name);
    /// Stops the clip, leaving the pose where it is.
    void stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool isPlaying(std::string_view name) const { return current_ && current_->name == name; }
    /// The playing clip, or nullptr.
    const AnimationClip* currentClip() const { return current_.get(); }
    /// Seconds since the playing clip started (within the loop for looping clips).
    double elapsed() const { return elapsed_; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void onFrame() override;

private:
    AnimationClipRef lookup(std::string_view name) const;
    bool start(std::string_view name, bool fromStart);
    void pose(const AnimationClipRef& clip, float t);

    std::vector<AnimationClipRef> clips_;
    AnimationClipRef current_;
    double elapsed_ = 0;
    long long startFrame_ = -1;
};

}  // namespace pf
