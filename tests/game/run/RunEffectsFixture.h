#pragma once
// A scene with the object pool, the ledger and the run's pop-ups, projectiles,
// spawners and results frame as the game builds them; run state set per test.
#include <functional>

#include "game/Scripts/Saving/GameData.h"
#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/run/ProjectileMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/SceneParts.h"
#include "support/TestEnv.h"

class RunEffectsTest : public testenv::EngineTest {
protected:
    /// The owners' saved statics start from a new game, as after loading no save file.
    RunEffectsTest() {
        const GameData fresh;
        SkillTree().LoadData(fresh);
        Artifacts().LoadData(fresh);
        LevelMechanics().LoadData(fresh);
        AllStats().LoadData(fresh);
        Tutorial().LoadData(fresh);
        GoldAndOreMechanics().LoadData(fresh);
        // Statics that outlive a scene when several tests share one process.
        SpawnProjectiles::rockArray.clear();
        SpawnProjectiles::totalBeamsOnScreen = SpawnProjectiles::totalDynamitesOnScreen = 0;
        MineMaterialMechanics::totalTextsOnScreen = 0;
        for (int type = 1; type <= 8; ++type) *GoldAndOreMechanics::OreCounter(type) = 0;
#define CLEAR_SPAWNED(stem) Artifacts::stem##_spawned = false;
        ARTIFACT_STEMS(CLEAR_SPAWNED)
#undef CLEAR_SPAWNED
        Artifacts::oneArtifactMined = Artifacts::oneArtifactSpawned = false;
        SetRockScreen::isInMiningSession = SetRockScreen::isInEnding = SetRockScreen::oresPopedUp = false;
        SetRockScreen::timeLeft = SetRockScreen::currentTime = 0;
        SetRockScreen::tileWaveNumber = 0;
        LevelMechanics::xpThisRound = 0;
        LevelMechanics::didLevelUp = false;
        MainMenu::isInTheMine = false;
    }

    ObjectPool* pool = nullptr;
    GoldAndOreMechanics* gold = nullptr;
    SpawnProjectiles* spawner = nullptr;
    SpawnRocks* rockSpawner = nullptr;
    TimeIsUpFrame* results = nullptr;
    SetRockScreen* controller = nullptr;

    /// Builds and starts the scene; adjust lets a test change scene values first.
    void build(const std::function<void(ObjectPool&)>& adjust = {}) {
        engine.addModule<pf::PhysicsWorld>();
        pf::Scene& s = scene();
        gold = &s.create("GoldAndOreMechanics").addComponent<GoldAndOreMechanics>();
        pool = &scene::buildObjectPool(s);
        controller = &scene::buildRunField(s, *pool);
        scene::buildRunEffects(s, *pool);
        if (adjust) adjust(*pool);
        spawner = s.findAny("SpawnProjectiles")->getComponent<SpawnProjectiles>();
        rockSpawner = s.findAny("SpawnRocks")->getComponent<SpawnRocks>();
        results = s.findAny("TimeIsUpFrameControl")->getComponent<TimeIsUpFrame>();
        driver.start();
        driver.step();
    }

    /// A run under way with the given time left.
    static void inRun(float timeLeft = 10.0f) {
        SetRockScreen::isInMiningSession = true;
        SetRockScreen::timeLeft = timeLeft;
    }

    /// A rock the spawner knows, active or pooled, at a world position.
    pf::SceneObject& rockAt(pf::Vec2 at, bool active = true) {
        pf::SceneObject& rock = scene().create("TestRock");
        rock.setTag("Rock");
        rock.setWorldPosition({at.x, at.y, 0});
        rock.setActive(active);
        SpawnProjectiles::AddRock(&rock);
        return rock;
    }

    pf::SceneObject* takeOrePopUp(float scaleCode, pf::Vec2 at = {0, 0}) {
        pf::SceneObject* p = pool->GetTextFromPool();
        p->setLocalScale({scaleCode, scaleCode, 0});
        p->setWorldPosition({at.x, at.y, 0});
        return p;
    }

    /// Objects of this name that are out on the field (taken and not returned).
    int liveCount(const char* name) {
        int n = 0;
        for (pf::SceneObject* o : scene().objects())
            if (o->name() == name && o->activeSelf() && !pool->IsQueued(o)) ++n;
        return n;
    }
};
