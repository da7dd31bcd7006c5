#pragma once
// Components carry the game's behaviour. The engine calls them at fixed moments;
// the order is written down once, here:
//
//   Scene start:   for every object in scene order that is active in the
//                  hierarchy, for each of its components in order:
//                  onCreate(), then onEnable() if the component is enabled.
//                  Then onStart() for every such enabled component, in the same
//                  order, before the first frame.
//   Later:         an object switched on (or instantiated active) gets onCreate()
//                  the first time and onEnable() at once; onStart() runs before
//                  the component's first physics step or frame call.
//   Each frame:    input -> physics steps (each: onPhysicsStep() of every
//                  started component in creation order, the physics world,
//                  contact events one at a time) -> onFrame() of every started
//                  component in creation order -> routines in start order -> draw.
//   Switch off:    onDisable() on every enabled component of the objects that
//                  leave the hierarchy's active set; their routines stop.
//   Application:   onPause(true/false), onQuit().
//
// Only enabled components on objects active in the hierarchy get frame, step,
// contact and pointer calls.
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "platform/Routine.h"

namespace pf {

class SceneObject;
class Collider;
struct PointerEvent;

/// Maps objects and components of a template to those of its copy, so copied
/// components can point into their own copy.
class CloneMap {
public:
    void add(const void* from, void* to) { map_[from] = to; }
    template <class T>
    T* fix(T* p) const {
        if (!p) return p;
        auto it = map_.find(static_cast<const void*>(p));
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

class Component {
public:
    Component() = default;
    /// Copies keep the values (for templates), never the identity or routines.
    Component(const Component& o)
        : wantsFrame_(o.wantsFrame_), wantsStep_(o.wantsStep_), wantsContactStay_(o.wantsContactStay_),
          enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }

    // ---- life cycle ----
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    // ---- contacts (delivered by the physics module) ----
    virtual void onContactEnter(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactExit(Collider& /*other*/) {}

    // ---- pointer (delivered by the interface module) ----
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

    // ---- timed routines ----
    /// Runs the routine at once up to its first wait. Refused (with a warning and
    /// an unset handle) while the object is not active in the hierarchy.
    RoutineHandle startRoutine(Routine r);
    /// Stops the routine if it still runs; stale or unset handles do nothing.
    void stopRoutine(RoutineHandle h);
    void stopAllRoutines();

    // ---- templates ----
    virtual std::unique_ptr<Component> clone() const = 0;
    /// Called on a fresh copy: point references into the copied tree.
    virtual void remapReferences(const CloneMap&) {}

    bool wantsFrame() const { return wantsFrame_; }
    bool wantsStep() const { return wantsStep_; }
    bool wantsContactStay() const { return wantsContactStay_; }

protected:
    bool wantsFrame_ = true;
    bool wantsStep_ = true;
    bool wantsContactStay_ = true;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startPending_ = false;
    std::size_t serial_ = 0;
    int liveRoutines_ = 0;
};

/// Base for concrete components: supplies the copy used by templates and
/// notes which per-frame, per-step and contact-stay calls the class
/// overrides, so the engine skips the rest.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    ComponentOf() {
        this->wantsFrame_ = !std::is_same_v<decltype(&Derived::onFrame), void (Component::*)()>;
        this->wantsStep_ = !std::is_same_v<decltype(&Derived::onPhysicsStep), void (Component::*)()>;
        this->wantsContactStay_ =
            !std::is_same_v<decltype(&Derived::onContactStay), void (Component::*)(Collider&)>;
    }
    ComponentOf(const ComponentOf& o) : Base(o) {}
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace pf
