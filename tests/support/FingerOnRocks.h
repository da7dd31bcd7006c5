#pragma once
// A finger that rests on one rock at a time and moves on to the next every 24
// frames while a run is on: the simplest player of a run, for tests and benches.
#include "game/run/SetRockScreen.h"
#include "platform/Camera.h"
#include "platform/HeadlessDriver.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace testenv {

inline void holdFingerOnRocks(pf::HeadlessDriver& driver, pf::Scene& scene) {
    driver.setScript([&scene](pf::HeadlessDriver& d, long long frame) {
        pf::Camera* cam = pf::Camera::main();
        if (!cam || !SetRockScreen::isInMiningSession) return;
        auto rocks = scene.findAllWithTag("Rock");
        if (rocks.empty()) return;
        pf::SceneObject* rock = rocks[static_cast<std::size_t>(frame / 24) % rocks.size()];
        const pf::Vec3 at = cam->worldToScreen(rock->worldPosition());
        d.holdTouch(0, {at.x, at.y});
    });
}

}  // namespace testenv
