/*
 * Moves an element's scale or local position to a target over several frames, with the kind
 * choosing which property is read and written.
 */
#include "game/front/effects/HoverTween.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace effects {

namespace {
pf::Vec3 Get(const pf::SceneObject& o, TweenKind kind) {
    return kind == TweenKind::LocalScale ? o.localScale() : o.localPosition();
}
void Set(pf::SceneObject& o, TweenKind kind, pf::Vec3 v) {
    if (kind == TweenKind::LocalScale)
        o.setLocalScale(v);
    else
        o.setLocalPosition(v);
}
}  // namespace

pf::Routine HoverTween::Run(pf::SceneObject* object, TweenKind kind, pf::Vec3 target, float duration) {
    // Read when the routine runs, so an interrupted hover continues from where it stopped.
    const pf::Vec3 start = Get(*object, kind);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += pf::Time::unscaledDeltaTime();
        const float t = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        // With a duration of 0.1 and 0.025 elapsed, t is 0.25, and a scale going from 1 to 1.08
        // stands at 1.02.
        Set(*object, kind, start + (target - start) * t);
        co_await pf::NextFrame{};
    }
    Set(*object, kind, target);
}

}  // namespace effects
