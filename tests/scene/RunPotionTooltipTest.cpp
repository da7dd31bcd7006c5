// The run's potions and end button as a player meets them in a real run: a
// potion's tooltip opens beside it while the pointer (desktop) or a finger
// (touch) is on it and closes when it leaves, with this run's strength in it;
// the end button ends the run early. Both configurations.
#include <gtest/gtest.h>

#include <string>

#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/ui/RectArea.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "game/ObjectNames.h"
#include "support/AutoPlayer.h"
#include "support/TestEnv.h"

namespace {

using pf::SceneObject;

class RunPotionTooltipTest : public testenv::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    bool desktop() const { return GetParam(); }

    void SetUp() override {
        MobileAndTesting::desktopRequested = desktop();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        ASSERT_TRUE(player.PlayUntil([] { return SetRockScreen::isInMiningSession && !MainMenu::isInTransition; }, 60))
            << player.lastAction();
        // All four potions, drawn as a run transition draws them.
        LevelMechanics::potionChugger_chosen = true;
        scene().find("SetRockScreen")->getComponent<SetRockScreen>()->ResetBetweenTransitions();
        driver.runFrames(2);
        // Fixed strengths for this run (the tooltip reads them at each opening).
        SetRockScreen::potionMaterialWorthMore_increase = 3.0f;
        SetRockScreen::potionPickaxeStats_increase = 0.05f;
        SetRockScreen::potionXp_increase = 0.13f;
        SetRockScreen::potionDoubleChance_increase = 2.0f;
        tip = scene().findAny(object_names::kPotionTooltip);
        ASSERT_NE(tip, nullptr);
        loc = scene().findAny(object_names::kLocalizationScript)->getComponent<LocalizationScript>();
    }

    /// Puts the pointer or a finger on the object (and keeps the finger down).
    void PointAt(SceneObject* o) {
        const pf::Vec2 at = player.ScreenOf(o);
        if (desktop()) {
            driver.movePointer(at);
        } else if (!fingerDown) {
            driver.touchDown(1, at);
            fingerDown = true;
        } else {
            driver.touchMove(1, at);
        }
        driver.runFrames(2);
    }
    /// Takes the pointer away to the field, or lifts the finger.
    void Leave() {
        if (desktop()) {
            driver.movePointer({640, 400});
        } else {
            driver.touchUp(1);
            fingerDown = false;
        }
        driver.runFrames(2);
    }

    autoplay::AutoPlayer player{engine, driver, GetParam()};
    SceneObject* tip = nullptr;
    LocalizationScript* loc = nullptr;
    bool fingerDown = false;
};

TEST_P(RunPotionTooltipTest, EachPotionOpensItsTooltipBesideItAndClosesOnLeaving) {
    const struct {
        const char* icon;
        const char* picture;
        const char* name;
        const char* desc;
    } potions[] = {
        {object_names::kPotionMaterial, "Potion_GoldIncrease_picture", "Ore Potion", "Ores are worth 300% more"},
        {object_names::kPotionPickaxe, "Potion_PickaxeStats_picture", "Pickaxe Potion",
         "Pickaxe stats are increased by 5%"},
        {object_names::kPotionXp, "Potion_XPIncrease_picture", "XP Potion", "Rocks give 13% more XP"},
        {object_names::kPotionDouble, "Potion_DoubleXpAndGoldIncrease_picture", "Double Chance Potion",
         "2% higher chance for ores and XP to give double"},
    };
    for (const auto& p : potions) {
        SCOPED_TRACE(p.icon);
        SceneObject* icon = scene().findAny(p.icon);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(player.Tappable(icon)) << "the potion is shown and nothing covers it; at "
                                           << player.ScreenOf(icon).x << "," << player.ScreenOf(icon).y;
        PointAt(icon);
        ASSERT_TRUE(tip->activeInHierarchy());
        EXPECT_NEAR(tip->worldPosition().x, icon->worldPosition().x - 2.72f, 1e-3f);
        EXPECT_NEAR(tip->worldPosition().y, icon->worldPosition().y - 0.5f, 1e-3f);
        EXPECT_EQ(loc->potionTooltipName->text(), p.name);
        EXPECT_EQ(loc->potionTooltipDesc->text(), p.desc);
        for (const auto& other : potions)
            EXPECT_EQ(scene().findAny(other.picture)->activeSelf(), &other == &p) << other.picture;
        // The whole tooltip stays on the screen and off the potions.
        const pf::Resolution screen = pf::Application::resolution();
        for (const pf::Vec3& corner : tip->getComponent<pf::RectArea>()->worldCorners()) {
            const pf::Vec3 at = pf::Camera::main()->worldToScreen(corner);
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(screen.width) &&
                        at.y <= static_cast<float>(screen.height));
            EXPECT_LT(corner.x, scene().findAny("PotionsFrame")->getComponent<pf::RectArea>()->worldCorners()[0].x);
        }
        Leave();
        EXPECT_FALSE(tip->activeSelf());
    }
}

TEST_P(RunPotionTooltipTest, TheTooltipPopsOpenOnADesktopOnly) {
    // Touch devices switch the pop off at start-up; the tooltip opens at full size there.
    auto* pop = tip->getComponent<pf::Animation>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->isEnabled(), desktop());
    PointAt(scene().findAny(object_names::kPotionXp));
    driver.runSeconds(0.5);
    EXPECT_FLOAT_EQ(tip->localScale().x, 1.0f);
}

TEST_P(RunPotionTooltipTest, TheEndButtonEndsTheRunEarly) {
    SceneObject* end = scene().findAny(object_names::kEndSessionBtn);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(loc->endSession->text(), "END SESSION");
    ASSERT_TRUE(player.Tap(end));
    EXPECT_TRUE(driver.runUntil([] { return !SetRockScreen::isInMiningSession; }, 1.0));
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, RunPotionTooltipTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Desktop") : std::string("Touch"); });

}  // namespace
