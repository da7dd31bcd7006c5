#pragma once
// The finale's call to mine the big rock: its label shows over the field from
// the moment the finale starts until the big rock breaks.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

/// The scene references of BigRockBanner, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define BIGROCKBANNER_SCENE_REFS(X)                                \
    /* The label's object; the component's own object stays on. */ \
    X(label, pf::SceneObject*)

class BigRockBanner : public pf::ComponentOf<BigRockBanner> {
public:
    BIGROCKBANNER_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    void Follow();
};
