#pragma once
// The "?" of an artifact's slot on the artifacts screen: it stands for an
// artifact not found yet, so it gives way once the find's glow shows (the
// artifact's own picture then fills the slot).
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

/// The scene references of UnknownMark, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define UNKNOWNMARK_SCENE_REFS(X)           \
    /* The find's glow of the same slot. */ \
    X(found, pf::SceneObject*)

class UnknownMark : public pf::ComponentOf<UnknownMark> {
public:
    UNKNOWNMARK_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    /// The mark's picture shows exactly while the glow does not.
    void Follow();
};
