// The small pieces the run's builders place sprites with.
#include "scene/run/RunParts.h"

#include "platform/render/SpriteRenderer.h"

namespace scene::runparts {

// Creates a scene object under a parent, gives it what it needs to be drawn, and returns it by
// reference so the caller can go on adding parts. The three helpers differ in what they set:
// activity alone, a sprite with activity, or a sprite with scale and colour.
SceneObject& child(pf::Scene& s, const std::string& name, SceneObject* parent, bool active) {
    SceneObject& o = s.create(name, parent);
    o.setActive(active);
    return o;
}

SceneObject& sprite(pf::Scene& s, const std::string& name, SceneObject* parent, const char* art, int order,
                    bool active) {
    SceneObject& o = s.create(name, parent);
    auto& r = o.addComponent<pf::SpriteRenderer>(art);
    r.sortingOrder = order;
    o.setActive(active);
    return o;
}

// There is no active flag here: a caller that wants the object hidden switches it off afterwards.
SceneObject& spriteChild(pf::Scene& s, const std::string& name, SceneObject* parent, const std::string& art,
                         int order, float scale, pf::Color color) {
    SceneObject& o = s.create(name, parent);
    auto& r = o.addComponent<pf::SpriteRenderer>(art);
    r.sortingOrder = order;
    r.color = color;
    // One factor serves both x and y, so the art keeps its proportions.
    o.setLocalScale({scale, scale, 1});
    return o;
}

}  // namespace scene::runparts
