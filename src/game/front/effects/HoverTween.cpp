#include "game/front/effects/HoverTween.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace effects {

pf::Routine Tween(pf::SceneObject* object, TweenKind kind, pf::Vec3 target, float duration) {
    auto get = [kind, object] { return kind == TweenKind::LocalScale ? object->localScale() : object->localPosition(); };
    auto set = [kind, object](pf::Vec3 v) {
        if (kind == TweenKind::LocalScale)
            object->setLocalScale(v);
        else
            object->setLocalPosition(v);
    };
    const pf::Vec3 start = get();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += pf::Time::unscaledDeltaTime();
        const float t = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        set({start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t,
             start.z + (target.z - start.z) * t});
        co_await pf::NextFrame{};
    }
    set(target);
}

}  // namespace effects
