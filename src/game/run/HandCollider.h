#pragma once
// One collider of the hand: puts a pooled pickaxe beside every rock it
// touches; the main collider also fires circle shots with its upgrade.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class HandCollider : public pf::ComponentOf<HandCollider> {
public:
#define GS_OWNER_HandCollider GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_HandCollider

    /// Set on the main (circle) hand collider only.
    bool isMainCollider = false;
    pf::RoutineHandle shootCoroutine;

    void onEnable() override;
    void onContactEnter(pf::Collider& other) override;

    pf::Routine ChanceToShootCircle();
};
