#pragma once
// The "?" of an artifact's slot on the artifacts screen: it stands for an
// artifact not found yet, so it gives way once the find's glow shows (the
// artifact's own picture then fills the slot).
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class UnknownMark : public pf::ComponentOf<UnknownMark> {
public:
    /// The find's glow of the same slot.
    pf::SceneObject* found = nullptr;

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    /// The mark's picture shows exactly while the glow does not.
    void Follow();
};
