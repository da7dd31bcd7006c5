// The anvil screen's layout in both configurations, through a player's visit:
// opening the tab, a language change, stepping to the next pickaxe and
// crafting it with the real input. In every state the equipped pickaxe's ring
// keeps clear of the name above the carousel, the hint plate of the picture
// over it, and the right-hand column's pictures and controls (the craft
// picture, the skin preview and its controls, the round craft button) keep
// clear of each other and of the hub's run button over the panel's corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "scene/GameScene.h"
#include "support/AutoPlayer.h"
#include "support/TestEnv.h"
#include "support/WorldBoxes.h"

namespace {

using testenv::BoxOf;
using testenv::Overlap;

class AnvilLayoutTest : public testenv::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    bool touch() const { return GetParam(); }

    void SetUp() override {
        MobileAndTesting::desktopRequested = !touch();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        ASSERT_EQ(MobileAndTesting::isMobile, touch());
        anvil = scene().findAny("TheAnvil")->getComponent<TheAnvil>();
        loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        Tutorial::pressedOkMiningSession = true;
        Tutorial::pressedOkAnvil = true;  // no tutorial frame over the screen
        if (pf::SceneObject* f = scene().findAny("MiningSessionTutorialFrame")) f->setActive(false);
        TheAnvil::isTheAnvilUnlocked = true;
        GoldAndOreMechanics::totalGoldBars = 1000;
        MainMenu* menu = scene().find("MainMenu")->getComponent<MainMenu>();
        menu->PlayGame();
        ASSERT_TRUE(driver.runUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 5));
        menu->SelectScreen("TheAnvilBtn");
        driver.runSeconds(0.5);
        ASSERT_TRUE(MainMenu::isInTheAnvil);
    }

    pf::SceneObject* Named(const std::string& name) { return scene().findAny(name); }
    bool Shown(const pf::SceneObject* o) const { return o && o->activeInHierarchy(); }

    /// Every shown element of the right-hand column, with the run button over the corner.
    std::vector<const pf::SceneObject*> RightColumn() {
        std::vector<const pf::SceneObject*> out;
        for (int k = 1; k <= 14; ++k)
            if (const pf::SceneObject* o = Named("pickaxe" + std::to_string(k) + "_craftImage"); Shown(o)) out.push_back(o);
        for (int k = 1; k <= 13; ++k)
            for (int skin = 0; skin < 3; ++skin)
                if (const pf::SceneObject* o = Named("pickaxe" + std::to_string(k) + "_skin" + std::to_string(skin));
                    Shown(o))
                    out.push_back(o);
        for (const char* name : {"skinLeftBTN", "skinRightBTN", "skinText", "mobileCircleBtn", "DelvmoorBtn"})
            if (const pf::SceneObject* o = Named(name); Shown(o)) out.push_back(o);
        return out;
    }

    void ExpectClear(const pf::SceneObject* a, const pf::SceneObject* b, const std::string& state) {
        if (!Shown(a) || !Shown(b)) return;
        EXPECT_FALSE(Overlap(BoxOf(*a), BoxOf(*b)))
            << state << ": " << a->name() << " overlaps " << b->name();
    }

    void ExpectLaidOut(const std::string& state) {
        SCOPED_TRACE(state);
        int rings = 0;
        for (int k = 1; k <= 14; ++k) {
            const pf::SceneObject* ring = Named("pickaxe" + std::to_string(k) + "_frameIcon");
            if (!Shown(ring)) continue;
            ++rings;
            ExpectClear(ring, Named("topPickaxeName"), state);
        }
        EXPECT_EQ(rings, 1) << "the equipped pickaxe's ring shows";
        const pf::SceneObject* middle = anvil->pickaxes[static_cast<std::size_t>(anvil->pickaxeNumber)];
        ExpectClear(middle, anvil->darkPickaxeParent, state);
        ExpectClear(middle, Named("topPickaxeName"), state);
        const std::vector<const pf::SceneObject*> column = RightColumn();
        EXPECT_TRUE(std::any_of(column.begin(), column.end(), [](const pf::SceneObject* o) {
            return o->name().find("_craftImage") != std::string::npos;
        })) << "the craft picture shows";
        for (std::size_t i = 0; i < column.size(); ++i)
            for (std::size_t j = i + 1; j < column.size(); ++j) ExpectClear(column[i], column[j], state);
    }

    /// Holds the craft input (the round button on touch, the right mouse button
    /// on a desktop) until the pickaxe is crafted and its frame has closed.
    void CraftShownPickaxe() {
        autoplay::AutoPlayer player{engine, driver, !touch()};
        if (touch()) {
            pf::SceneObject* button = Named("mobileCircleBtn");
            ASSERT_TRUE(player.Tappable(button));
            const pf::Vec2 at = player.ScreenOf(button);
            for (int f = 0; f < 180; ++f) {
                driver.holdTouch(1, at);
                driver.step();
            }
            driver.touchUp(1);
        } else {
            driver.movePointer({640, 360});
            driver.pressMouse(1);
            driver.runSeconds(3.0);
            driver.releaseMouse(1);
        }
        driver.runSeconds(3.0);
    }

    TheAnvil* anvil = nullptr;
    LocalizationScript* loc = nullptr;
};

TEST_P(AnvilLayoutTest, ThePanelsPicturesAndControlsKeepClearOfEachOther) {
    EXPECT_EQ(Shown(Named("mobileCircleBtn")), touch());
    EXPECT_EQ(Shown(&anvil->skinText->object()), !touch());
    ExpectLaidOut("opened on Mr. Rusty");

    // A language change shows the equipped pickaxe's skin in both configurations.
    LocalizationScript::languageChosen = static_cast<int>(Language::Japanese);
    loc->ChooseLanguage(false);
    driver.runFrames(2);
    EXPECT_TRUE(Shown(Named("pickaxe1_skin0")));
    ExpectLaidOut("after a language change");

    anvil->PickaxeSlection(true);
    driver.runFrames(2);
    EXPECT_TRUE(Shown(anvil->darkPickaxeParent));
    ExpectLaidOut("on the next pickaxe, not crafted");

    CraftShownPickaxe();
    ASSERT_TRUE(TheAnvil::pickaxe2_crafted);
    EXPECT_TRUE(TheAnvil::pickaxe2_equipped);
    ExpectLaidOut("after crafting it");
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, AnvilLayoutTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Touch" : "Desktop"; });

}  // namespace
