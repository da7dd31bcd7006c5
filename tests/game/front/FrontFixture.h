#pragma once
// The whole game scene on the 60 fps headless clock, with the hub's state and
// the switches it reads set back to a new game's, and short ways to its parts.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/front/MainMenu.h"
#include "game/front/SettingsOptions.h"
#include "game/front/Tutorial.h"
#include "game/front/effects/HoverOverIncreaseSize.h"
#include "game/front/effects/UIHoverMove.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Cursor.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace fronttest {

/// The hub's statics and the switches it reads, as a new game has them.
inline void NewHubState() {
    MainMenu::currentScreen = 0;
    MainMenu::isInUpgrades = MainMenu::isInTalents = MainMenu::isInTheAnvil = false;
    MainMenu::isInTheMine = MainMenu::isInArtifacts = false;
    MainMenu::isInTransition = MainMenu::pressedDelvmoor = false;
    SetRockScreen::isInMiningSession = SetRockScreen::isInEnding = SetRockScreen::pressEnding = false;
    SetRockScreen::potionPickaxeStats_increase = 0;
    SetRockScreen::tileWaveNumber = 0;  // a first run's wave counts its rows from 0
    AllStats::isInStats = false;
    SkillTree::isInEndlessPopUp = false;
    MobileAndTesting::testingRequested = false;
    MobileAndTesting::desktopRequested = false;
    UIHoverMove::isHoveringBtn = false;
    HoverOverIncreaseSize::xPos = 0;
    DataPersistenceManager::instance = nullptr;
    DataPersistenceManager::saveIncrement = 0;
    pf::Cursor::reset();
    pf::Application::resetForTests();
}

class FrontTest : public testenv::EngineTest {
protected:
    /// Builds the game in the touch (default) or the desktop configuration and
    /// runs it until the field is laid and the opening circle has gone.
    void Build(bool desktop = false, bool testing = false) {
        NewHubState();
        MobileAndTesting::desktopRequested = desktop;
        MobileAndTesting::testingRequested = testing;
        LocalizationScript::SetSharedTextsEnglish();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        menu = scene().find("MainMenu")->getComponent<MainMenu>();
        tutorial = scene().find("Tutorial")->getComponent<Tutorial>();
        audio = AudioManager::Instance;
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override {
        MobileAndTesting::desktopRequested = MobileAndTesting::testingRequested = false;
        MobileAndTesting::isTesting = false;
        MobileAndTesting::isMobile = true;
    }
    pf::SceneObject* Find(const std::string& name) { return scene().findAny(name); }
    bool Shown(const std::string& name) {
        pf::SceneObject* o = Find(name);
        return o && o->activeInHierarchy();
    }
    /// Whether a sound started in this frame (it still plays right after the call).
    bool Playing(const char* sound) {
        Sounds* s = audio ? audio->Find(sound) : nullptr;
        return s && s->source && s->source->isPlaying();
    }
    void StopSound(const char* sound) {
        if (audio) audio->Stop(sound);
    }
    /// The first run confirmed, as a returning player's start shows it: the
    /// first-run frame hidden, the hub up under the start screen.
    void FirstRunDone() {
        Tutorial::pressedOkMiningSession = true;
        Find("MiningSessionTutorialFrame")->setActive(false);
        Find("Hub")->setActive(true);
    }
    /// From the start screen into the hub, through the whole circle.
    void EnterHub() {
        menu->PlayGame();
        ASSERT_TRUE(driver.runUntil([] { return !MainMenu::isInTransition; }, 3));
    }

    MainMenu* menu = nullptr;
    Tutorial* tutorial = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace fronttest
