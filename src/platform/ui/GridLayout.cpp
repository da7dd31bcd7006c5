/*
 * Turns each active child's running index into a column and row and places the child at that
 * cell's centre, measured from the rectangle's top-left corner.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/ui/RectArea.h"

namespace pf {

void GridLayout::arrange() {
    const RectArea* area = object().getComponent<RectArea>();
    const Vec2 topLeft = area ? Vec2{area->localMin().x, area->localMax().y} : Vec2{0, 0};
    const int cols = std::max(columns, 1);
    int index = 0;
    for (SceneObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        const int col = index % cols;
        const int row = index / cols;
        ++index;
        // With 3 columns and 100 by 100 cells, index 4 is column 1, row 1: +150, -150 from the
        // corner.
        const Vec3 at{topLeft.x + cellSize.x * (static_cast<float>(col) + 0.5f),
                      topLeft.y - cellSize.y * (static_cast<float>(row) + 0.5f), child->localPosition().z};
        child->setLocalPosition(at);
    }
}

}  // namespace pf
