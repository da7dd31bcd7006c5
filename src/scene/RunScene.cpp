// The run's scene: the mining field and its controller with the hand and the
// run display (buildRunField), then the pop-ups, projectiles, spawners and the
// results frame (buildRunEffects). The pieces live in scene/run/, one file per
// concern. Placeholder art: sprite ids that the window backend draws from shapes.
#include <iterator>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/ObjectPool.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"
#include "scene/run/RunParts.h"

namespace scene {

namespace {

// The field's own units: rows and tiles are laid in large numbers and the
// field root scales them into the world around the camera.
constexpr float kFieldScale = 0.008f;

/// Each metal's run counter (its text and the icon its ore flies to) goes
/// inside that metal's frame of the run display, gold's in the material frame
/// itself: a run shows the counters of the unlocked metals only, and what
/// hides the run display (the finale) hides them all. The bar total icons go
/// with the hub's bar counters, which only the hub shows. Everything keeps its
/// place on the screen: the frames stand where a run puts them first.
void attachCounterFrames(pf::Scene& s, SetRockScreen* controller) {
    if (controller && controller->materialFrame) {
        controller->ShowRunOreCounters();
        GoldAndOreMechanics* ledger = controller->goldAndOreScript;
        for (const MetalRow& m : metalSheet()) {
            SceneObject* home = controller->*m.runOreFrame;
            if (!home) continue;
            if (SceneObject* icon = s.findAny(m.oreFrame)) icon->setParent(home, true);
            if (pf::Text* text = ledger ? ledger->OreText(m.code()) : nullptr) text->object().setParent(home, true);
        }
    }
    SceneObject* totals = s.findAny(object_names::kBarTotalFrames);
    if (SceneObject* hub = s.findAny(object_names::kBarCounters); totals && hub) totals->setParent(hub, true);
}

}  // namespace

using namespace runparts;

SetRockScreen& buildRunField(pf::Scene& s, ObjectPool& pool) {
    buildTileTemplate(s, pool);
    buildEffectTemplates(s, pool);
    buildRockTemplate(s, pool);
    buildPickaxeTemplate(s, pool);

    SceneObject& field = child(s, "Field", nullptr);
    field.setLocalScale({kFieldScale, kFieldScale, 1});
    field.setLocalPosition({-1.75f, 1.15f, 0});

    // The run controller takes the main camera when it is created.
    if (!s.findAny(object_names::kMainCamera)) {
        SceneObject& cam = s.create(object_names::kMainCamera);
        cam.setLocalPosition({0, 0, -10});
        cam.addComponent<pf::Camera>();
    }
    SceneObject& controllerObject = s.create(object_names::kSetRockScreen);
    SetRockScreen& c = controllerObject.addComponent<SetRockScreen>();
    if (SceneObject* o = s.findAny(object_names::kAudioManager)) c.audioManager = o->getComponent<AudioManager>();
    if (SceneObject* o = s.findAny(object_names::kGoldAndOreMechanics)) c.goldAndOreScript = o->getComponent<GoldAndOreMechanics>();
    if (SceneObject* o = s.findAny(object_names::kTheEnding)) c.endingScript = o->getComponent<TheEnding>();

    buildFieldRows(s, c, field);
    buildHand(s, c);
    buildTalentProps(s, c);
    buildRunDisplay(s, c, field);
    buildTransition(s, c);
    buildBigRock(s, c);
    return c;
}

void buildRunEffects(pf::Scene& s, ObjectPool& pool) {
    buildPopUpTemplates(s, pool);
    buildPopUpFrames(s);
    if (pool.projectileParent) pool.projectileParent->setLocalScale({0.1f, 0.1f, 1});
    buildBeamTemplate(s, pool);
    buildSplashTemplate(s, pool);
    buildPlazmaBallTemplate(s, pool);
    buildDynamiteTemplate(s, pool);
    // The run controller of the field, when the field was built first.
    SceneObject* controllerObject = s.findAny(object_names::kSetRockScreen);
    SetRockScreen* controller = controllerObject ? controllerObject->getComponent<SetRockScreen>() : nullptr;
    buildSpawners(s, controller);
    buildResultsFrame(s, controller);
    attachCounterFrames(s, controller);
}

}  // namespace scene