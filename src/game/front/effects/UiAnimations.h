#pragma once
// Lets an element float: down half a unit, up a unit, back, a second each, endlessly.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class UiAnimations : public pf::ComponentOf<UiAnimations> {
public:
    float moveDistance = 0.5f;
    float moveDuration = 1.0f;
    pf::Vec3 startPosition{0, 0, 0};

    void onCreate() override;
    void onEnable() override;

private:
    pf::Routine Float();
    pf::Routine MoveTo(pf::Vec3 target);
};
