#pragma once
// The finale's call to mine the big rock: its label shows over the field from
// the moment the finale starts until the big rock breaks.
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class BigRockBanner : public pf::ComponentOf<BigRockBanner> {
public:
    /// The label's object; the component's own object stays on.
    pf::SceneObject* label = nullptr;

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    void Follow();
};
