#pragma once
// Lines up the shown children of its element in a grid, row by row from the top
// left of the element's rectangle, in sibling order; hidden children take no cell.
// It places them every frame, so a child switched on or moved among its siblings
// finds its cell at once.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class GridLayout : public ComponentOf<GridLayout> {
public:
    /// Size of one cell in interface units; children sit at their cell's centre.
    Vec2 cellSize{100, 100};
    /// Cells per row (at least 1).
    int columns = 1;

    void onFrame() override { arrange(); }
    /// Places the shown children now.
    void arrange();
};

}  // namespace pf
