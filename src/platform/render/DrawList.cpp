#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace pf {

std::vector<DrawItem> collectDrawList(const Scene& scene) {
    std::vector<DrawItem> items;
    for (const SceneObject* o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        bool placed = false;
        Placement world;
        for (const auto& c : o->components()) {
            if (!c->isEnabled()) continue;
            DrawItem item;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->sprite.empty() || s->color.a <= 0) continue;
                item.sprite = s;
                item.sortingLayer = s->sortingLayer;
                item.sortingOrder = s->sortingOrder;
            } else if (auto* p = dynamic_cast<const ParticleEffect*>(c.get())) {
                if (p->particles().empty()) continue;
                item.particles = p;
                item.sortingLayer = p->sortingLayer;
                item.sortingOrder = p->sortingOrder;
            } else {
                continue;
            }
            if (!placed) {
                world = o->worldPlacement();
                placed = true;
            }
            item.world = world;
            items.push_back(item);
        }
    }
    // Stable: equal keys keep creation order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    });
    return items;
}

}  // namespace pf
