#pragma once
// A fixture with the physics world installed and a component that records the
// contact events its object receives.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/TestEnv.h"

namespace physicstest {

/// Every contact event as "<receiver>:<kind>:<other object>".
inline std::vector<std::string> g_events;

class ContactLog : public pf::ComponentOf<ContactLog> {
public:
    void onContactEnter(pf::Collider& o) override { note("enter", o); }
    void onContactStay(pf::Collider& o) override {
        if (logStays) note("stay", o);
    }
    void onContactExit(pf::Collider& o) override { note("exit", o); }
    bool logStays = false;

private:
    void note(const char* kind, pf::Collider& o) {
        g_events.push_back(object().name() + ":" + kind + ":" + o.object().name());
    }
};

class PhysicsTest : public testenv::EngineTest {
protected:
    PhysicsTest() : world(engine.addModule<pf::PhysicsWorld>()) { g_events.clear(); }

    /// An object at (x, y) with a circle collider and a contact log.
    pf::SceneObject& circle(const std::string& name, float x, float y, float radius, bool trigger = true) {
        auto& o = scene().create(name);
        o.setLocalPosition({x, y, 0});
        auto& c = o.addComponent<pf::CircleCollider>(radius);
        c.setTrigger(trigger);
        o.addComponent<ContactLog>();
        return o;
    }
    /// Runs whole physics steps (with their frames: 0.02 s each).
    void steps(int n) {
        driver.setFrameTime(pf::Time::kFixedStep);
        for (int i = 0; i < n; ++i) driver.step();
    }
    int count(const std::string& e) const {
        int n = 0;
        for (auto& x : g_events) n += x == e;
        return n;
    }
    pf::PhysicsWorld& world;
};

}  // namespace physicstest
