/*
 * Each frame it waits for minedRockWithArtifact, then hides the stuck pictures, shows the icons
 * whose Spawned flag is set and sends its own object to moveToHere. The frame hook only starts
 * this; MoveArtifact does the flight and awaits ScaleArtifact for the shrink. startMoving lets it
 * run once per enabling, since onEnable clears it.
 */
#include "game/progression/artifacts/ArtifactIconsMechanics.h"

#include <algorithm>

#include "game/progression/Artifacts.h"
#include "game/run/SetRockScreen.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {

}  // namespace

void ArtifactIconsMechanics::onEnable() {
    for (pf::SceneObject* icon : icons)
        if (icon) icon->setActive(false);
    startMoving = false;
}

void ArtifactIconsMechanics::onFrame() {
    if (!Artifacts::minedRockWithArtifact || startMoving) return;
    startMoving = true;
    for (pf::SceneObject* picture : stuck)
        if (picture) picture->setActive(false);
    for (int n = 1; n <= kArtifactCount; ++n) {
        pf::SceneObject* icon = icons[static_cast<std::size_t>(n - 1)];
        if (icon && *Artifacts::Spawned(n)) icon->setActive(true);
    }
    startRoutine(MoveArtifact());
}

void ArtifactIconsMechanics::onDisable() {
    if (object().activeInHierarchy()) stopAllRoutines();
}

pf::Routine ArtifactIconsMechanics::MoveArtifact() {
    co_await pf::Wait{0.5f};
    // With under 3 seconds left the flight takes 0.2 s instead of 0.5, so wait, flight and shrink
    // together last 1.0 s rather than 1.3.
    const float duration = SetRockScreen::timeLeft < 3.0f ? 0.2f : 0.5f;
    const pf::Vec3 from = object().worldPosition();
    const pf::Vec3 to = moveToHere ? moveToHere->worldPosition() : from;
    const float start = pf::Time::time();
    while (pf::Time::time() < start + duration) {
        object().setWorldPosition(pf::Vec3::lerp(from, to, std::clamp((pf::Time::time() - start) / duration, 0.0f, 1.0f)));
        co_await pf::NextFrame{};
    }
    object().setWorldPosition(to);
    co_await ScaleArtifact();
}

pf::Routine ArtifactIconsMechanics::ScaleArtifact() {
    const pf::Vec3 first = object().localScale();
    struct Step {
        float to;
        float seconds;
    };
    pf::Vec3 from = first;
    // Each step ends exactly on its target, from which the next one starts: 0.7 after 0.2 s, then
    // 0.6 after another 0.1 s.
    for (const Step step : {Step{0.7f, 0.2f}, Step{0.6f, 0.1f}}) {
        const pf::Vec3 target{step.to, step.to, step.to};
        float elapsed = 0.0f;
        while (elapsed < step.seconds) {
            elapsed += pf::Time::deltaTime();
            object().setLocalScale(pf::Vec3::lerp(from, target, std::clamp(elapsed / step.seconds, 0.0f, 1.0f)));
            co_await pf::NextFrame{};
        }
        object().setLocalScale(target);
        from = target;
    }
}

void ArtifactIconsMechanics::remapReferences(const pf::CloneMap& map) {
    // A reference added to the header's list needs its line here too, or a clone keeps the
    // original's object.
    moveToHere = map.fix(moveToHere);
    for (auto& o : icons) o = map.fix(o);
    for (auto& o : stuck) o = map.fix(o);
}
