/*
 * Builds the whole scene by calling the part builders in a fixed order on the engine's one scene.
 * Objects find each other by name or through the returned MainMenu, so a builder that looks
 * something up has to run after the one that creates it. The front screens make empty screen
 * roots, and the later steps fill those roots through the hub's pointers.
 */
#include "scene/GameScene.h"

#include "scene/art/ArtShapes.h"

#include "game/front/MainMenu.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "platform/audio/AudioModule.h"
#include "platform/ui/UiModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/SceneObject.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

void buildGameScene(pf::Engine& engine, const SceneOptions& options) {
    art::registerGameArt();
    pf::AudioModule::install(engine);
    engine.addModule<pf::UiModule>();
    // A physics world the engine already has is kept rather than doubled.
    if (!engine.module<pf::PhysicsWorld>()) engine.addModule<pf::PhysicsWorld>();
    pf::Scene& s = engine.scene();
    // The platform flags come first: other components read them when they are created.
    SceneObject& flags = s.create("MobileAndTesting");
    flags.addComponent<MobileAndTesting>();
    flags.addComponent<SteamIntgr>();
    flags.addComponent<NewBehaviourScript>();
    s.create(object_names::kScreenShake).addComponent<ScreenShake>();
    ObjectPool& pool = buildObjectPool(s);
    buildSaveObjects(s, options.saveFileName);
    buildAchievements(s);
    buildSound(engine);
    buildLocalization(s);
    buildCounterTexts(s);
    buildStatsScreen(s);
    buildRunField(s, pool);
    buildRunEffects(s, pool);
    buildTreeTooltip(s);
    MainMenu& hub = buildFrontScreens(s);
    // A screen its own builder fills shows its own headings instead of the hub's title.
    if (hub.anvilScreen) {
        buildAnvilScreen(s, *hub.anvilScreen);
        if (SceneObject* title = hub.anvilScreen->findChild("anvilScreen_title")) title->setActive(false);
    }
    if (hub.levelUpScreen) {
        // The run canvas pointer is dereferenced directly, so an object of that name must exist by
        // this point.
        LevelMechanics& levels = buildTalentsScreen(s, hub, *hub.levelUpScreen, *s.findAny(object_names::kRunCanvas));
        hub.blockRevealTalent = levels.blockBtn;
        hub.allTalentCardsChosenBlockBtn = levels.allTalentCardsChosenBlockBtn;
        if (SceneObject* title = hub.levelUpScreen->findChild("levelUpScreen_title")) title->setActive(false);
    }
    if (hub.mineScreen) buildMineScreen(s, *hub.mineScreen);
    if (hub.artifactScreen) buildArtifactsScreen(s, *hub.artifactScreen);
    buildSkillTreeEconomy(s);
    if (hub.skillTreeScreen) {
        buildTreeScreen(s, *hub.skillTreeScreen);
        if (SceneObject* title = hub.skillTreeScreen->findChild("skillTreeScreen_title")) title->setActive(false);
    }
    // Copies the hub's start screen references and SkillTree::endingButton as they stand now, so
    // whatever sets them has to come earlier.
    buildFinale(s, hub);
    wireScreenLabels(s);
}

}  // namespace scene
