#pragma once
// A scene object: name, tag, layer, activation, a place in the hierarchy, a
// transform and its components. Objects are owned by their Scene and never
// destroyed; templates are objects outside the hierarchy that are copied.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

class Component;
class Scene;

/// A 2D affine placement with depth: x' = M * x + t (z carried separately).
struct Placement {
    float a = 1, b = 0, c = 0, d = 1;  ///< M = [a b; c d]
    float tx = 0, ty = 0, tz = 0;
    float sz = 1;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 applyLinear(Vec2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
    Placement then(const Placement& child) const;
    Placement inverse() const;
};

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // ---- identity ----
    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);
    Scene& scene() const { return *scene_; }
    bool isTemplate() const { return template_; }
    /// Creation order index; scene order for objects built with the scene.
    std::size_t serial() const { return serial_; }

    // ---- activation ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off. Switching on calls "created" (the first
    /// time) and "enabled" on its components and those of its active children;
    /// switching off calls "disabled" and stops their routines.
    void setActive(bool on);

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    int siblingIndex() const;
    /// Moves the object to a place among its siblings. A place below 0 is the
    /// first place and one past the end the last (places are clamped).
    void setSiblingIndex(int index);
    void setAsLastSibling();
    /// Moves the object under a new parent (nullptr: a root). With keepWorld the
    /// world position, rotation and scale stay as they were.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    /// A direct child by exact name, or nullptr.
    SceneObject* findChild(std::string_view name) const;
    /// A descendant by a path of names "a/b/c", each a direct child of the last.
    SceneObject* findPath(std::string_view path) const;
    /// Direct children whose name contains the text, in sibling order.
    std::vector<SceneObject*> childrenNameContains(std::string_view text) const;
    bool isDescendantOf(const SceneObject* ancestor) const;

    // ---- transform (rotation in degrees; y and x half turns mirror) ----
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 e);
    float localRotation() const { return localEuler_.z; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotation() const;
    /// Product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    Placement worldPlacement() const;
    Placement localPlacement() const;
    /// Bumped whenever this object's own transform changes (physics uses it).
    std::uint64_t transformVersion() const { return transformVersion_; }

    /// Hears of every change of the object's transform (its own or an
    /// ancestor's) and layer, so a module looks only at objects that changed.
    /// One per object; the physics world sets it on objects it holds.
    class Watcher {
    public:
        virtual void objectChanged() = 0;

    protected:
        ~Watcher() = default;
    };
    void setWatcher(Watcher* w) { watcher_ = w; }
    Watcher* watcher() const { return watcher_; }

    // ---- components ----
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object and its descendants (active or not) in depth-first order.
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->template getComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name, bool isTemplate);
    void attach(std::unique_ptr<Component> c);
    void touchTransform();
    void propagateActive(bool parentActive, std::vector<SceneObject*>& changed);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool template_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool everActive_ = false;
    std::size_t serial_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t transformVersion_ = 1;
    Watcher* watcher_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace pf
