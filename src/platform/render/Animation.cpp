/*
 * Turns game time into a 0 to 1 fraction of the current clip and hands it to that clip's pose
 * function. Both ways of playing go through start(), which resets the time and poses at 0;
 * onFrame() advances from the next frame on. Clips are shared, so a playing one outlives its
 * replacement in the list.
 */
#include "platform/render/Animation.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace pf {

void Animation::addClip(AnimationClip clip) { addClip(std::make_shared<const AnimationClip>(std::move(clip))); }

void Animation::addClip(AnimationClipRef clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c->name == clip->name) {
            // A playing clip of this name runs on from current_; since start() compares pointers,
            // the next play() of the name starts the new one.
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

AnimationClipRef Animation::lookup(std::string_view name) const {
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

const AnimationClip* Animation::findClip(std::string_view name) const { return lookup(name).get(); }

bool Animation::play() {
    if (defaultClip.empty()) return false;
    return play(defaultClip);
}

bool Animation::play(std::string_view name) { return start(name, false); }
bool Animation::playFromStart(std::string_view name) { return start(name, true); }

bool Animation::start(std::string_view name, bool fromStart) {
    AnimationClipRef clip = lookup(name);
    if (!clip) {
        Log::warning("Animation clip not found: " + std::string(name) + " on " + object().name());
        return false;
    }
    if (!isActiveAndEnabled()) return false;
    if (!fromStart && current_ == clip) return true;
    current_ = clip;
    elapsed_ = 0;
    startFrame_ = Engine::exists() ? Engine::current().clock().frameCount : 0;
    pose(clip, 0.0f);
    return true;
}

void Animation::stop() { current_ = nullptr; }

void Animation::pose(const AnimationClipRef& clip, float t) {
    if (clip->apply) clip->apply(object(), t);
}

void Animation::onEnable() {
    if (playOnEnable && !defaultClip.empty()) playFromStart(defaultClip);
}

void Animation::onFrame() {
    if (!current_ || Time::frameCount() == startFrame_) return;
    AnimationClipRef clip = current_;  // the pose may start or stop clips
    elapsed_ += Time::deltaTime();
    const double d = clip->duration;
    if (clip->loop) {
        if (d <= 0) {
            pose(clip, 0.0f);
            return;
        }
        // Keeps the overshoot: with a duration of 0.5, an elapsed 0.55 becomes 0.05, posed at 0.1.
        elapsed_ = std::fmod(elapsed_, d);
        pose(clip, static_cast<float>(elapsed_ / d));
        return;
    }
    if (elapsed_ + kTimeEpsilon >= d) {
        // Cleared before the last pose, so a clip started from within that pose is kept. Durations
        // of zero also end here, before the division below.
        current_ = nullptr;
        pose(clip, 1.0f);
        return;
    }
    pose(clip, static_cast<float>(elapsed_ / d));
}

}  // namespace pf
