#include <cmath>

#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "platform/Camera.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// A new game's run in the real scene, mined by the hand alone: a finger that
/// sweeps over the field's rocks must break them and bring in ore.
class HandMiningTest : public testenv::EngineTest {};

TEST_F(HandMiningTest, ASweepingFingerBreaksRocksAndCreditsOre) {
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(1.5);
    SetRockScreen* controller = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    // The finger rests on one rock at a time, moving to the next every 0.4 s.
    driver.setScript([this](pf::HeadlessDriver& d, long long frame) {
        pf::Camera* cam = pf::Camera::main();
        if (!cam || !SetRockScreen::isInMiningSession) return;
        auto rocks = scene().findAllWithTag("Rock");
        if (rocks.empty()) return;
        pf::SceneObject* rock = rocks[static_cast<std::size_t>(frame / 24) % rocks.size()];
        const pf::Vec3 at = cam->worldToScreen(rock->worldPosition());
        d.holdTouch(0, {at.x, at.y});
    });
    controller->SetUiStuff();
    controller->Delvmoor_MainMenu();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5.0));
    ASSERT_TRUE(driver.runUntil([] { return !SetRockScreen::isInMiningSession; }, 20.0));
    driver.runSeconds(2.0);
    EXPECT_GT(AllStats::pickaxesSpawned, 20);
    EXPECT_GT(AllStats::totalRockMined, 3);
    EXPECT_GT(GoldAndOreMechanics::totalGoldore, 0.0);
}

}  // namespace
