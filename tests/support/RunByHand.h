#pragma once
// One run of the real scene played by a finger alone: it rests on one rock at a
// time and moves on to the next every 24 frames, from the start of the run to
// its end.
#include <gtest/gtest.h>

#include "support/FingerOnRocks.h"

namespace testenv {

inline void playRunByHand(pf::HeadlessDriver& driver, pf::Scene& scene, SetRockScreen& controller) {
    holdFingerOnRocks(driver, scene);
    controller.SetUiStuff();
    controller.Delvmoor_MainMenu();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5.0));
    ASSERT_TRUE(driver.runUntil([] { return !SetRockScreen::isInMiningSession; }, 20.0));
}

}  // namespace testenv
