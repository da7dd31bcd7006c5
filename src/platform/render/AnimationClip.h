#pragma once
// A named animation clip: data plus a function that poses an object at a
// normalised time (0 the start, 1 the end). The pose may touch anything the
// scene wants: the transform, colours, which children show.
#include <functional>
#include <memory>
#include <string>

namespace pf {

class SceneObject;

struct AnimationClip {
    std::string name;
    /// Seconds of game time from start to end.
    float duration = 1;
    /// A looping clip starts over at its end and plays until stopped.
    bool loop = false;
    /// Poses `target` (the animated object) at normalised time t in 0..1.
    std::function<void(SceneObject& target, float t)> apply;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace pf
