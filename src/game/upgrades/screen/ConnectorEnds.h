#pragma once
// A connector of the tree between two nodes. The tree shows a connector when
// its row in the reveal table says so, which can be before both of its nodes
// are shown (a pair of purchases elsewhere reveals it); the line is drawn only
// while both ends stand on the screen, so none ends in empty space.
#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class ConnectorEnds : public pf::ComponentOf<ConnectorEnds> {
public:
    pf::SceneObject* from = nullptr;
    pf::SceneObject* to = nullptr;

    void onEnable() override { Follow(); }
    void onFrame() override { Follow(); }

private:
    /// The line's picture shows exactly while both its nodes do.
    void Follow();
};
