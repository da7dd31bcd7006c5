/*
 * Runs an endless routine from each enable, which awaits one movement after another around the
 * position the element had at that moment.
 */
#include "game/front/effects/UiAnimations.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"

void UiAnimations::onCreate() {
    moveDistance = 0.5f;
    moveDuration = 1.0f;
}

void UiAnimations::onEnable() {
    startPosition = object().worldPosition();
    startRoutine(Float());
}

pf::Routine UiAnimations::Float() {
    const pf::Vec3 down = startPosition - pf::Vec3{0, moveDistance, 0};
    const pf::Vec3 up = startPosition + pf::Vec3{0, moveDistance, 0};
    // From a height of 2 the stops are 1.5, 2.5 and 2. moveDuration must stay above zero, as
    // MoveTo waits for a frame only inside its timed loop.
    for (;;) {
        co_await MoveTo(down);
        co_await MoveTo(up);
        co_await MoveTo(startPosition);
    }
}

pf::Routine UiAnimations::MoveTo(pf::Vec3 target) {
    // World space on game time; the step is set before the frame's time is added.
    const pf::Vec3 initial = object().worldPosition();
    float time = 0.0f;
    while (time < moveDuration) {
        const float t = std::clamp(time / moveDuration, 0.0f, 1.0f);
        object().setWorldPosition(initial + (target - initial) * t);
        time += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The loop ends before t reaches 1, so this line covers the rest and gives the next leg an
    // exact start.
    object().setWorldPosition(target);
}
