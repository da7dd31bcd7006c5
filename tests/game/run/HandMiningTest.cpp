#include <cmath>

#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "platform/Camera.h"
#include "scene/GameScene.h"
#include "support/RunByHand.h"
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
    testenv::playRunByHand(driver, scene(), *controller);
    if (HasFatalFailure()) return;
    driver.runSeconds(2.0);
    EXPECT_GT(AllStats::pickaxesSpawned, 20);
    EXPECT_GT(AllStats::totalRockMined, 3);
    EXPECT_GT(GoldAndOreMechanics::totalGoldore, 0.0);
}

}  // namespace
