#pragma once
// A ground tile of the field: each tile made draws over the ones made before it.
#include "platform/Component.h"

class TileMechanics : public pf::ComponentOf<TileMechanics> {
public:
    void onCreate() override;
};
