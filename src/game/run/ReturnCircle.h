#pragma once
// Sends a circle shot back to the pool 5 s of game time after it was placed.
#include "platform/Component.h"
#include "platform/Routine.h"

class ReturnCircle : public pf::ComponentOf<ReturnCircle> {
public:
    void onEnable() override;
    /// A shot returned early keeps no wait running, so it is queued only once.
    void onDisable() override;

    pf::Routine Wait();
};
