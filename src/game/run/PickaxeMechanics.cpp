/*
 * Runs one swing per activation. onCreate finds the child objects once; each onEnable clears what
 * the previous use left showing, picks the equipped model or a hammer, and starts SpawnAndSwing.
 * That routine ends by switching the object off, which leads through onDisable back to the pool.
 * The object's own layer has to be set within 0.02 seconds of enabling, because it decides the
 * side of the swing.
 */
#include "game/run/PickaxeMechanics.h"

#include <string>

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/rules/RockHits.h"
#include "game/state/AllStats.h"
#include "game/state/ObjectPool.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"

namespace {

using pf::setShown;

// Holds pointers rather than values, so a change of pickaxe is seen at the next enabling.
// ANVIL_PICKAXES has to yield fourteen entries in order: a shorter list would leave null pointers
// for EquippedNumber to dereference.
const std::array<const bool*, PickaxeMechanics::kPickaxes> kEquipped{{
#define EQUIPPED_FLAG(k) &TheAnvil::pickaxe##k##_equipped,
    ANVIL_PICKAXES(EQUIPPED_FLAG)
#undef EQUIPPED_FLAG
}};
// One entry shorter than kEquipped because pickaxe 14 has no skins; onEnable checks k < kPickaxes
// before indexing it.
const std::array<const int*, PickaxeMechanics::kPickaxes - 1> kSkinChosen{{
    &TheAnvil::pickaxe1_skinsChosen,  &TheAnvil::pickaxe2_skinsChosen,  &TheAnvil::pickaxe3_skinsChosen,
    &TheAnvil::pickaxe4_skinsChosen,  &TheAnvil::pickaxe5_skinsChosen,  &TheAnvil::pickaxe6_skinsChosen,
    &TheAnvil::pickaxe7_skinsChosen,  &TheAnvil::pickaxe8_skinsChosen,  &TheAnvil::pickaxe9_skinsChosen,
    &TheAnvil::pickaxe10_skinsChosen, &TheAnvil::pickaxe11_skinsChosen, &TheAnvil::pickaxe12_skinsChosen,
    &TheAnvil::pickaxe13_skinsChosen,
}};

std::string modelName(int k) { return k == 1 ? "pickaxe_MrRusty" : "pickaxe" + std::to_string(k); }

}  // namespace

void PickaxeMechanics::onCreate() {
    const bool skins = TheAnvil::skinsEnabled;
    for (int k = 1; k <= kPickaxes; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        models[i] = object().findChild(modelName(k));
        if (!models[i]) pf::Log::warning("PickaxeMechanics: no model " + modelName(k));
        // Skins are looked up only if enabled at creation. If the switch turns on later, these
        // pointers are still null and onEnable keeps the plain model.
        if (skins && k < kPickaxes) {
            skin1[i] = object().findChild(modelName(k) + "_Skin1");
            skin2[i] = object().findChild(modelName(k) + "_Skin2");
        }
    }
    hammer = object().findChild("hammer");
    rightCollider = object().findChild("right");
    leftCollider = object().findChild("left");
    swingAnim = object().getComponent<pf::Animation>();
}

int PickaxeMechanics::EquippedNumber() {
    // Counts down, so if flags 3 and 7 were both set, 7 would win.
    for (int k = kPickaxes; k >= 1; --k)
        if (*kEquipped[static_cast<std::size_t>(k - 1)]) return k;
    // Nothing equipped (a damaged save): swing the starting pickaxe.
    return 1;
}

void PickaxeMechanics::onEnable() {
    setShown(equippedPickaxe, false);
    const int k = EquippedNumber();
    const std::size_t i = static_cast<std::size_t>(k - 1);
    equippedPickaxe = models[i];
    if (TheAnvil::skinsEnabled && k < kPickaxes) {
        const int skin = *kSkinChosen[i];
        if (skin == 1 && skin1[i]) equippedPickaxe = skin1[i];
        if (skin == 2 && skin2[i]) equippedPickaxe = skin2[i];
    }
    setShown(equippedPickaxe, true);
    // The swing leaves its collider switched on, so both are put away before the next one.
    setShown(rightCollider, false);
    setShown(leftCollider, false);
    startRoutine(SpawnAndSwing());
    // The draw is 0 to 99, so a hammerChance of 20 succeeds on 0 to 19, which is 20 percent.
    if (LevelMechanics::itsHammerTime_chosen && LevelMechanics::hammerChance > static_cast<float>(pf::Random::range(0, 100))) {
        ++AllStats::hammersSpawned;
        setShown(equippedPickaxe, false);
        setShown(hammer, true);
        for (pf::SceneObject* c : {rightCollider, leftCollider})
            if (c) c->setLayer(run::kHammerLayer);
    } else {
        CheckPickaxe();
    }
}

void PickaxeMechanics::CheckPickaxe() {
    // The last use may have been a hammer, so the colliders' layer is put back along with the
    // model.
    for (pf::SceneObject* c : {rightCollider, leftCollider})
        if (c) c->setLayer(run::kPickaxeLayerLeft);
    setShown(hammer, false);
    setShown(equippedPickaxe, true);
}

void PickaxeMechanics::onDisable() {
    if (ObjectPool::instance) ObjectPool::instance->ReturnPickaxeFromPool(&object());
}

pf::Routine PickaxeMechanics::SpawnAndSwing() {
    co_await pf::Wait{0.02f};
    // By now the hand has put the pickaxe on its side of the rock.
    const bool swingsRight = object().layer() == run::kPickaxeLayerLeft;
    object().setLocalRotation(swingsRight ? 8.0f : -8.0f);
    if (swingAnim) swingAnim->play(swingsRight ? "Swing" : "SwingLeft");
    co_await pf::Wait{0.25f};
    // The collider comes on about 0.27 seconds after enabling and the object goes off at about
    // 0.30, which leaves 0.03 seconds to register a hit.
    setShown(swingsRight ? rightCollider : leftCollider, true);
    co_await pf::Wait{0.03f};
    object().setActive(false);
}
