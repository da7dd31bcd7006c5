#pragma once
// A bar frame's ring around one node of its metal. The tree shows a metal's
// frame all at once, but a ring stands only around a node the tree shows:
// no empty ring marks a place the player has not reached yet.
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class NodeRing : public pf::ComponentOf<NodeRing> {
public:
    /// The node the ring surrounds.
    pf::SceneObject* node = nullptr;

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    /// The ring's picture shows exactly while its node does.
    void Follow();
};
