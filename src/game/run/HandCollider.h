#pragma once
// One collider of the hand: puts a pooled pickaxe beside every rock it
// touches; the main collider also fires circle shots with its upgrade.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class HandCollider : public pf::ComponentOf<HandCollider> {
public:
    /// Where the last rock that a hand collider touched stood.
    static inline pf::Vec2 rockHoverPos{};

    /// Set on the main (circle) hand collider only.
    bool isMainCollider = false;
    pf::RoutineHandle shootCoroutine;

    void onEnable() override;
    void onContactEnter(pf::Collider& other) override;

    pf::Routine ChanceToShootCircle();
};
