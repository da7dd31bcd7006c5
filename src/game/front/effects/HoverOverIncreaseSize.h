#pragma once
// Grows its element by 8 % while the pointer is over it (desktop configuration),
// and records which element a pointer or finger entered last.
#include "game/front/effects/HoverTween.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class HoverOverIncreaseSize : public pf::ComponentOf<HoverOverIncreaseSize> {
public:
#define GS_OWNER_HoverOverIncreaseSize GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_HoverOverIncreaseSize

    pf::Vec3 originalScale{1, 1, 1};
    float scaleMultiplier = 1.08f;
    float scaleDuration = 0.1f;
    /// The element named "coolBtn" takes its resting scale at its first enable only.
    bool coolBtn1Time = false;

    void onCreate() override;
    void onEnable() override;
    void onPointerEnter(const pf::PointerEvent&) override;
    void onPointerExit(const pf::PointerEvent&) override;

private:
    void ScaleTo(pf::Vec3 target);
    pf::RoutineHandle running_;
    effects::HoverTween tween_;
};
