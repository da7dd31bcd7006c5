#pragma once
// One column of the statistics frame: its rows stacked from the top, each as
// tall as its shown label needs. A label that runs long in a language takes a
// second line instead of a smaller size or the next column's room; the stack
// follows whenever a label's text or its shown part (the label or its "???")
// changes.
#include <vector>

#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class StatsColumn : public pf::ComponentOf<StatsColumn> {
public:
    /// The rows in order; each carries a RectArea, its children the label, the
    /// question mark and the value, each a text with a RectArea tall enough for
    /// its longest label, its lines centred on the row.
    std::vector<pf::SceneObject*> rows;
    /// The top of the first row, in the rows' parent's units.
    float top = 0;
    /// The height of a row with one line.
    float rowHeight = 34;
    /// Room above and below a label's lines.
    float padding = 4;

    void onEnable() override { Stack(); }
    void onFrame() override { Stack(); }
    /// Lays the rows out now; the lowest row's bottom, in the parent's units.
    float Stack();
};
