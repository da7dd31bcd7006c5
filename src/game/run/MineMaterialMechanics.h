#pragma once
// An ore or bar pop-up flying to its counter. For now only its live count,
// which the rocks read to cap the number of flying pop-ups.
#include "platform/Component.h"

class MineMaterialMechanics : public pf::ComponentOf<MineMaterialMechanics> {
public:
    /// Rock pop-ups on screen; a pop-up counts itself when it is switched on.
    static inline int totalTextsOnScreen = 0;
};
