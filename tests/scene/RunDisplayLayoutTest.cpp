// The run display's top right corner and its ore counters, where they are
// drawn: the timer stands in the top right corner (where the welcome frame
// points the player) clear of END SESSION and the icons that settle there, and
// an ore counter that pops grows away from its ore icon instead of over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/run/SetRockScreen.h"
#include "game/state/GoldAndOreMechanics.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"
#include "support/WorldBoxes.h"

namespace {

using testenv::BoxOf;
using testenv::LinesOf;
using testenv::Overlap;
using testenv::WorldBox;

class RunDisplayLayoutTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.5);
        run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
        ledger = scene().findAny("GoldAndOreMechanics")->getComponent<GoldAndOreMechanics>();
    }
    /// A box in the camera's view: 0..1 from the left and from the bottom.
    static WorldBox InView(const WorldBox& b) {
        const pf::Vec3 lo = pf::Camera::main()->worldToViewport({b.x0, b.y0, 0});
        const pf::Vec3 hi = pf::Camera::main()->worldToViewport({b.x1, b.y1, 0});
        return {lo.x, lo.y, hi.x, hi.y};
    }

    SetRockScreen* run = nullptr;
    GoldAndOreMechanics* ledger = nullptr;
};

TEST_F(RunDisplayLayoutTest, TheTimerStandsInTheTopRightCornerClearOfWhatIsThere) {
    ASSERT_NE(run->timerText, nullptr);
    const WorldBox timer = BoxOf(run->timerText->object());
    const WorldBox view = InView(timer);
    EXPECT_GT(view.x0, 0.5f) << "right of the middle";
    EXPECT_LT(view.x1, 1.0f) << "on screen";
    EXPECT_GT(view.y0, 0.8f) << "at the top";
    EXPECT_LT(view.y1, 1.0f) << "on screen";
    EXPECT_TRUE(testenv::Inside(LinesOf(*run->timerText), timer));
    for (const char* name : {"EndSessionBtn", "energiDrinkTopRight", "LevelUpBanner", "PotionsFrame", "TextFrameText"}) {
        const pf::SceneObject* o = scene().findAny(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(Overlap(timer, BoxOf(*o))) << "the timer covers " << name;
    }
    // The found artifact's icon settles in the corner below.
    const pf::SceneObject* target = scene().findAny("ArtifactFlyTarget");
    ASSERT_NE(target, nullptr);
    const pf::Vec3 p = target->worldPosition();
    EXPECT_FALSE(Overlap(timer, WorldBox{p.x - 0.3f, p.y - 0.3f, p.x + 0.3f, p.y + 0.3f}));
}

TEST_F(RunDisplayLayoutTest, APoppingOreCounterGrowsAwayFromItsIcon) {
    pf::Text* counter = ledger->goldText_MineScreen;
    ASSERT_NE(counter, nullptr);
    counter->setText("123456");
    const pf::SceneObject* icon = scene().findAny("GoldIcon_frame");
    ASSERT_NE(icon, nullptr);
    // The icon's art fits its unit box at the icon's scale.
    const float iconRight = icon->worldPosition().x + 0.5f * icon->lossyScale().x;
    const float rest = LinesOf(*counter).x0;
    EXPECT_GT(rest, iconRight);
    // The largest pop: the target scale and both times at the top of their ranges.
    pf::Random::scriptFloats({1.4f * 1.4f, 0.12f, 0.12f});
    ledger->ScaleGoldAnim(1);
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver.step();
        largest = std::max(largest, counter->object().localScale().x);
        EXPECT_GE(LinesOf(*counter).x0, rest - 1e-4f) << "frame " << frame;
    }
    EXPECT_GT(largest, 1.9f) << "the counter popped";
    EXPECT_FLOAT_EQ(counter->object().localScale().x, 1.4f) << "and came back";
}

}  // namespace
