#include "scene/GameScene.h"

#include "game/state/MobileAndTesting.h"
#include "platform/audio/AudioModule.h"
#include "platform/ui/UiModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/SceneParts.h"

#include "platform/SceneObject.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"

namespace scene {

namespace {
// A hub screen's root: its own canvas, hidden until the hub's tab shows it.
SceneObject& screenRoot(pf::Scene& s, const char* canvasName, const char* screenName) {
    SceneObject& canvas = s.create(canvasName);
    canvas.addComponent<pf::UiCanvas>(20);
    canvas.addComponent<pf::RectArea>(pf::Vec2{1920, 1080});
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    SceneObject& screen = s.create(screenName, &canvas);
    screen.addComponent<pf::RectArea>(pf::Vec2{1920, 1080});
    screen.setActive(false);
    return screen;
}
}  // namespace

void buildGameScene(pf::Engine& engine, const SceneOptions& options) {
    pf::AudioModule::install(engine);
    engine.addModule<pf::UiModule>();
    if (!engine.module<pf::PhysicsWorld>()) engine.addModule<pf::PhysicsWorld>();
    pf::Scene& s = engine.scene();
    // The platform flags come first: other components read them when they are created.
    SceneObject& flags = s.create("MobileAndTesting");
    flags.addComponent<MobileAndTesting>();
    flags.addComponent<SteamIntgr>();
    flags.addComponent<NewBehaviourScript>();
    s.create("ScreenShake").addComponent<ScreenShake>();
    ObjectPool& pool = buildObjectPool(s);
    buildSaveObjects(s, options.saveFileName);
    buildSound(engine);
    buildLocalization(s);
    buildCounterTexts(s);
    buildStatsScreen(s);
    buildRunField(s, pool);
    buildRunEffects(s, pool);
    buildAnvilScreen(s, screenRoot(s, "AnvilCanvas", "anvilScreen"));
    buildMineScreen(s, screenRoot(s, "MineCanvas", "mineScreen"));
}

}  // namespace scene
