/*
 * Builds the game scene and checks the flags its startup leaves behind, and that shaking the
 * screen leaves the camera in place. A probe component added after the scene notes the mobile flag
 * during its own creation, which shows the order of startup. The flags are statics, so tests set
 * them before stepping the driver.
 */
#include "game/state/MobileAndTesting.h"
#include "platform/Application.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

bool g_seenMobileAtCreate = false;
class ReadsFlagAtCreate : public pf::ComponentOf<ReadsFlagAtCreate> {
public:
    void onCreate() override { g_seenMobileAtCreate = MobileAndTesting::isMobile; }
};

class PlatformFlagsTest : public testenv::EngineTest {};

TEST_F(PlatformFlagsTest, FlagsAreSetBeforeAnyOtherComponentIsCreated) {
    // Both flags start opposite to the values expected below, so startup must have written them.
    MobileAndTesting::isMobile = false;
    MobileAndTesting::isTesting = true;
    pf::Application::resetForTests();
    scene::buildGameScene(engine);
    scene().create("reader").addComponent<ReadsFlagAtCreate>();
    driver.step();
    EXPECT_TRUE(g_seenMobileAtCreate);
    EXPECT_TRUE(MobileAndTesting::isMobile);
    EXPECT_FALSE(MobileAndTesting::isTesting);
    EXPECT_EQ(pf::Application::targetFrameRate(), 60);
    EXPECT_FALSE(SteamIntgr::noSteamInt);
}

TEST_F(PlatformFlagsTest, TestingOptionTurnsDeveloperModeOnAfterCreation) {
    MobileAndTesting::testingRequested = true;
    scene::buildGameScene(engine);
    driver.step();
    EXPECT_TRUE(MobileAndTesting::isTesting);
    // The request is static and would otherwise carry over into later tests.
    MobileAndTesting::testingRequested = false;
}

TEST_F(PlatformFlagsTest, ShakingTheScreenMovesNothing) {
    scene::buildGameScene(engine);
    auto& cam = scene().create("Main Camera");
    cam.setLocalPosition({1, 2, -10});
    driver.step();
    auto* shake = scene().find("ScreenShake")->getComponent<ScreenShake>();
    for (int i = 0; i < 100; ++i) shake->ShakeTheScreen();
    EXPECT_EQ(cam.localPosition(), (pf::Vec3{1, 2, -10}));
}

}  // namespace
