#pragma once
// The hand's pulse: its colliders go on for a moment at the pace of the
// equipped pickaxe, so each rock under the hand is struck once per pulse.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Collider;
}

class HandMechanics : public pf::ComponentOf<HandMechanics> {
public:
    /// The main (circle) hand collider.
    pf::Collider* mineCollider = nullptr;
    /// The colliders of the other two shapes of the shape-shifter talent.
    pf::Collider* squareCollider = nullptr;
    pf::Collider* hexagonCollider = nullptr;

    void onEnable() override;
    void onDisable() override;

    pf::Routine Mine();

private:
    void SetColliders(bool on);
};
