/*
 * Grows or shrinks the transition circle linearly on game time. A missing circle still takes the
 * full time, so a caller that waits for the routine keeps its timing.
 */
#include "game/front/effects/CircleTransition.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"

pf::Routine ScaleCircle(pf::SceneObject* circle, float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < kCircleTime) {
        elapsed += pf::Time::deltaTime();
        const float s = from + (to - from) * std::clamp(elapsed / kCircleTime, 0.0f, 1.0f);
        if (circle) circle->setLocalScale({s, s, s});
        co_await pf::NextFrame{};
    }
    // Sets the exact end value, also when the loop never ran.
    if (circle) circle->setLocalScale({to, to, to});
}
