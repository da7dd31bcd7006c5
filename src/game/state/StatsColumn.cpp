/*
 * Walks the rows downward with a running top edge, growing each row to fit its tallest active text
 * and writing sizes or positions only when they differ.
 */
#include "game/state/StatsColumn.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"

float StatsColumn::Stack() {
    float y = top;
    for (pf::SceneObject* row : rows) {
        if (!row) continue;
        auto* area = row->getComponent<pf::RectArea>();
        if (!area) continue;
        // The row is as tall as the tallest text it shows.
        float need = rowHeight;
        for (pf::SceneObject* part : row->children()) {
            const auto* text = part->getComponent<pf::Text>();
            if (!text || !part->activeSelf()) continue;
            need = std::max(need, text->preferredHeight() + 2 * padding);
        }
        if (area->height() != need) area->setHeight(need);
        const pf::Vec3 p = row->localPosition();
        // With y at 100 and a need of 34, the row's local y becomes 83 and the next row starts at
        // 66.
        const float centre = y - need / 2;
        if (p.y != centre) row->setLocalPosition({p.x, centre, p.z});
        y -= need;
    }
    return y;
}
