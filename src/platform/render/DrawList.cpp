/*
 * Gathers the visible sprites and particle effects in draw order, in two ways that must agree. One
 * walks every object; the other has the registry keep the enabled components and filter them each
 * frame. Enabling and disabling only update the registry's entries and flags, and collect() then
 * does the removing, sorting and filtering in that order. Both ways share the same visibility
 * test.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace pf {

namespace {
/// Whether the component draws this frame, and its item (world left unset).
bool visibleItem(const SpriteRenderer* s, const ParticleEffect* p, DrawItem& item) {
    // The callers pass exactly one non-null pointer, so a null sprite means the effect can be
    // dereferenced.
    if (s) {
        if (s->sprite.empty() || s->color.a <= 0) return false;
        item.sprite = s;
        item.sortingLayer = s->sortingLayer;
        item.sortingOrder = s->sortingOrder;
        return true;
    }
    if (p->particles().empty()) return false;
    item.particles = p;
    item.sortingLayer = p->sortingLayer;
    item.sortingOrder = p->sortingOrder;
    return true;
}
}  // namespace

std::vector<DrawItem> collectDrawListByWalking(const Scene& scene) {
    std::vector<DrawItem> items;
    for (const SceneObject* o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        bool placed = false;
        Placement world;
        for (const auto& c : o->components()) {
            if (!c->isEnabled()) continue;
            const auto* s = dynamic_cast<const SpriteRenderer*>(c.get());
            const auto* p = s ? nullptr : dynamic_cast<const ParticleEffect*>(c.get());
            DrawItem item;
            if ((!s && !p) || !visibleItem(s, p, item)) continue;
            // The world placement is worked out once per object, and only when something on it is
            // visible.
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
        // The layer outweighs the order: layer 1 with order -5 comes after layer 0 with order 100.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    });
    return items;
}

std::vector<DrawItem> collectDrawList(const Scene& scene) {
    Engine& engine = scene.engine();
    // The registry describes only the scene of a started engine; another scene has to be walked.
    if (!engine.started() || &engine.scene() != &scene) return collectDrawListByWalking(scene);
    return DrawRegistry::of(engine).collect();
}

// ---------------------------------------------------------------- the kept list

DrawRegistry& DrawRegistry::of(Engine& engine) {
    if (DrawRegistry* r = engine.module<DrawRegistry>()) return *r;
    return engine.addModule<DrawRegistry>(engine);
}

DrawRegistry::DrawRegistry(Engine& engine) : engine_(&engine) {
    // Added after the start: what is switched on already was announced before.
    if (!engine.started()) return;
    for (SceneObject* o : engine.scene().objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (c->isEnabled() && c->isCreated()) add(*c);
    }
}

// Creation order and place on the object break ties, so std::sort, which is not stable, still
// gives the order of the walking version.
bool DrawRegistry::before(const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.index < b.index;
}

void DrawRegistry::add(Component& c) {
    Entry e;
    e.sprite = dynamic_cast<const SpriteRenderer*>(&c);
    if (!e.sprite) e.particles = dynamic_cast<const ParticleEffect*>(&c);
    if (!e.sprite && !e.particles) return;
    auto [it, fresh] = on_.try_emplace(&c, true);
    // Also revives an entry that was marked for removal but not yet erased, which keeps a
    // component from being listed twice.
    it->second = true;
    if (!fresh) return;  // switched off and on again within a frame: still listed
    e.component = &c;
    const SceneObject& o = c.object();
    e.serial = o.serial();
    const auto& comps = o.components();
    while (e.index < static_cast<int>(comps.size()) && comps[static_cast<std::size_t>(e.index)].get() != &c) ++e.index;
    // Layer and order are still 0 here; collect() fills them in before it sorts.
    entries_.push_back(e);
    unsorted_ = true;
}

void DrawRegistry::onComponentEnabled(Component& c, bool enabled) {
    if (enabled) {
        add(c);
        return;
    }
    auto it = on_.find(&c);
    // Components that draw nothing were never entered, so there is nothing to mark.
    if (it == on_.end()) return;
    // The entry is only marked. Erasing waits for collect(), which drops all marked entries in one
    // pass.
    it->second = false;
    removals_ = true;
}

const std::vector<DrawItem>& DrawRegistry::collect() {
    if (removals_) {
        std::erase_if(entries_, [this](const Entry& e) {
            // The lookup always succeeds, because add() fills both containers together and this
            // pass empties them together.
            auto it = on_.find(e.component);
            if (it->second) return false;
            on_.erase(it);
            return true;
        });
        removals_ = false;
    }
    // Orders are plain fields the game changes at will (a rock sinking down
    // the field): read them afresh, and sort only when the kept order broke.
    for (Entry& e : entries_) {
        e.layer = e.sprite ? e.sprite->sortingLayer : e.particles->sortingLayer;
        e.order = e.sprite ? e.sprite->sortingOrder : e.particles->sortingOrder;
    }
    // Comparing neighbours is enough to prove the whole order. If orders 1, 2, 3 become 5, 2, 3,
    // the first pair already fails and the scan stops.
    if (!unsorted_)
        for (std::size_t i = 1; i < entries_.size() && !unsorted_; ++i) unsorted_ = before(entries_[i], entries_[i - 1]);
    if (unsorted_) {
        std::sort(entries_.begin(), entries_.end(), before);
        ++sorts_;
        unsorted_ = false;
    }
    // The same vector is refilled on each call, so a list returned earlier changes with it.
    items_.clear();
    const SceneObject* placedFor = nullptr;
    Placement world;
    for (const Entry& e : entries_) {
        if (!e.component->isActiveAndEnabled()) continue;
        DrawItem item;
        if (!visibleItem(e.sprite, e.particles, item)) continue;
        const SceneObject& o = e.component->object();
        // Neighbouring entries of one object share a placement. If another object sorts between
        // them it is worked out again, which costs time but gives the same result.
        if (&o != placedFor) {
            world = o.worldPlacement();
            placedFor = &o;
        }
        item.world = world;
        items_.push_back(item);
    }
    return items_;
}

}  // namespace pf
