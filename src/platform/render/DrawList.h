#pragma once
// What the window backend draws from the scene, in draw order: visible sprites
// and live particle effects of objects active in the hierarchy, sorted by
// sorting layer, then sorting order, then creation order (object creation
// order, then component order on the object). Later items draw on top.
#include <vector>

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

}  // namespace pf
