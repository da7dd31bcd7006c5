#pragma once
// The anvil's round craft button on touch devices: held while a finger is down on
// it, drawn a little smaller while held. Hiding it never leaves a hold behind.
#include "platform/Component.h"
#include "platform/Math.h"

class CraftMobileButton : public pf::ComponentOf<CraftMobileButton> {
public:
#define GS_OWNER_CraftMobileButton GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_CraftMobileButton

    pf::Vec3 originalScale{1, 1, 1};
    pf::Vec3 pressedScale{0.85f, 0.85f, 0.85f};

    void onCreate() override;
    void onDisable() override;
    void onPointerDown(const pf::PointerEvent&) override;
    void onPointerUp(const pf::PointerEvent&) override;
};
