#include "scene/GameScene.h"

#include "game/state/MobileAndTesting.h"
#include "platform/audio/AudioModule.h"
#include "scene/SceneParts.h"

namespace scene {

void buildGameScene(pf::Engine& engine, const SceneOptions& options) {
    pf::AudioModule::install(engine);
    pf::Scene& s = engine.scene();
    // The platform flags come first: other components read them when they are created.
    SceneObject& flags = s.create("MobileAndTesting");
    flags.addComponent<MobileAndTesting>();
    flags.addComponent<SteamIntgr>();
    flags.addComponent<NewBehaviourScript>();
    s.create("ScreenShake").addComponent<ScreenShake>();
    buildObjectPool(s);
    (void)options;
}

}  // namespace scene
