#pragma once
// Puts a rock-break particle back in its queue whenever its object goes off;
// the particle effect switches its own object off when it has finished.
#include "platform/Component.h"

class ReturnParticle : public pf::ComponentOf<ReturnParticle> {
public:
    /// Set on the rock-break particle's template.
    bool isRockParticle = false;

    void onDisable() override;
};
