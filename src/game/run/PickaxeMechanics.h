#pragma once
// A pooled pickaxe: shows the equipped model (with its skin) or a hammer,
// swings once towards its rock, puts out its hit collider for a moment and
// goes back to the pool.
#include <array>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Animation;
class SceneObject;
}  // namespace pf

class PickaxeMechanics : public pf::ComponentOf<PickaxeMechanics> {
public:
    static constexpr int kPickaxes = 14;
    /// Per pickaxe 1..14 (index 0..13): its model and, for 1..13, its two skins.
    std::array<pf::SceneObject*, kPickaxes> models{};
    std::array<pf::SceneObject*, kPickaxes> skin1{};
    std::array<pf::SceneObject*, kPickaxes> skin2{};
    pf::SceneObject* hammer = nullptr;
    /// The two hit colliders' objects.
    pf::SceneObject* rightCollider = nullptr;
    pf::SceneObject* leftCollider = nullptr;
    pf::Animation* swingAnim = nullptr;
    /// The model shown at present.
    pf::SceneObject* equippedPickaxe = nullptr;

    void onCreate() override;
    void onEnable() override;
    /// Going off sends the pickaxe back to its queue.
    void onDisable() override;

    /// The set-up of a pickaxe that is not a hammer.
    void CheckPickaxe();
    pf::Routine SpawnAndSwing();

private:
    static int EquippedNumber();
};
