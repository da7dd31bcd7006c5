#pragma once
// What the window backend draws from the scene, in draw order: visible sprites
// and live particle effects of objects active in the hierarchy, sorted by
// sorting layer, then sorting order, then creation order (object creation
// order, then component order on the object). Later items draw on top.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace pf {

class SpriteRenderer;
class ParticleEffect;

struct DrawItem {
    /// Exactly one of the two is set.
    const SpriteRenderer* sprite = nullptr;
    const ParticleEffect* particles = nullptr;
    /// The object's world placement (position, rotation, scale, mirroring).
    Placement world;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// Sprites count when enabled, with a sprite id and a colour that is not fully
/// transparent; particle effects when enabled and holding particles.
std::vector<DrawItem> collectDrawList(const Scene& scene);

/// The same list found by visiting every object of the scene (a scene whose
/// engine has not started yet; and the measure the kept list is checked by).
std::vector<DrawItem> collectDrawListByWalking(const Scene& scene);

/// Keeps the sprites and particle effects that are switched on, told by the
/// engine as components are enabled and disabled, so a frame visits only
/// those instead of every object of the scene (tens of thousands late in a
/// game, most of them pooled and switched off). Their order is kept from the
/// last frame and sorted again only when it no longer holds.
class DrawRegistry : public Module {
public:
    /// The engine's registry, added at the first call (it then takes stock of
    /// what is switched on already).
    static DrawRegistry& of(Engine& engine);

    explicit DrawRegistry(Engine& engine);
    /// The draw list of this frame (valid until the next call).
    const std::vector<DrawItem>& collect();
    /// Components kept (switched on, visible or not).
    std::size_t kept() const { return entries_.size(); }
    /// Times the kept order had to be sorted again (for measurements and tests).
    long long sorts() const { return sorts_; }

    void onComponentEnabled(Component& c, bool enabled) override;

private:
    struct Entry {
        const Component* component = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const ParticleEffect* particles = nullptr;
        std::size_t serial = 0;  ///< the object's creation order
        int index = 0;           ///< the component's place on its object
        int layer = 0, order = 0;
    };
    static bool before(const Entry& a, const Entry& b);
    void add(Component& c);

    Engine* engine_;
    std::vector<Entry> entries_;
    /// Per kept component: whether it is still switched on (false: leaves
    /// the list at the next frame).
    std::unordered_map<const Component*, bool> on_;
    bool removals_ = false;
    bool unsorted_ = false;
    long long sorts_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace pf
