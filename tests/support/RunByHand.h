#pragma once
// One run of the real scene played by a finger alone: it rests on one rock at a
// time and moves on to the next every 24 frames, from the start of the run to
// its end.
#include <gtest/gtest.h>

#include "game/run/SetRockScreen.h"
#include "platform/Camera.h"
#include "platform/HeadlessDriver.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace testenv {

inline void playRunByHand(pf::HeadlessDriver& driver, pf::Scene& scene, SetRockScreen& controller) {
    driver.setScript([&scene](pf::HeadlessDriver& d, long long frame) {
        pf::Camera* cam = pf::Camera::main();
        if (!cam || !SetRockScreen::isInMiningSession) return;
        auto rocks = scene.findAllWithTag("Rock");
        if (rocks.empty()) return;
        pf::SceneObject* rock = rocks[static_cast<std::size_t>(frame / 24) % rocks.size()];
        const pf::Vec3 at = cam->worldToScreen(rock->worldPosition());
        d.holdTouch(0, {at.x, at.y});
    });
    controller.SetUiStuff();
    controller.Delvmoor_MainMenu();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5.0));
    ASSERT_TRUE(driver.runUntil([] { return !SetRockScreen::isInMiningSession; }, 20.0));
}

}  // namespace testenv
