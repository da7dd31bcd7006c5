#pragma once
// The 2D physics world as an engine module. Install it once on the engine
// (engine.addModule<pf::PhysicsWorld>()) before the scene starts.
//
// Each physics step (fixed 0.02 s):
//   beforePhysicsStep  objects moved, scaled or turned by code, colliders
//                      switched on, changed shapes, layers and rigid-body
//                      settings are pushed into the world;
//   physicsStep        the same once more (components' own step calls may
//                      have moved things), then the world steps;
//   afterPhysicsStep   moving bodies write their position and rotation back to
//                      their objects, then contact events go out one at a time
//                      to the enabled components of both objects
//                      (Component::onContactEnter/Stay/Exit), skipping objects
//                      switched off meanwhile.
//
// Contacts: every pair of colliders reports, triggers included, whatever the
// bodies' types (code-moved colliders over static ones too), except two solid
// colliders neither of which is on a dynamic body, and colliders of one object
// or of an object and its descendants. A collider switched on (or its object
// switched on) over something it overlaps gets its enter in the next step.
// Switching a collider or its object off ends its contacts at once: the exit
// goes to the objects still active, never to a switched-off one.
//
// Resting bodies: an object touched by code without really moving keeps its
// body where it is, and a body frozen in every axis that nothing moves sleeps:
// it costs a step nothing until something is pushed into it (a move, a shape,
// a layer, a setting) or a body that can move touches it, and its contacts
// stay as they were meanwhile. Two bodies the solver never moves (static,
// frozen in every axis, the trigger carrier of a static object) keep their
// pair out of the physics engine: it is looked at when code pushes one of
// them, so a heap of frozen rocks costs a step nothing however much its rocks
// overlap. Objects tell the world when they change, so the steps look only
// at objects that changed and bodies the solver moves. Stays go only to pairs
// one of whose objects has a component that hears them.
//
// Hazards:
// - Colliders on a child object are not welded to a parent's rigid body: the
//   child is its own (static) collider that follows the parent one step behind.
// - No continuous collision: a fast body can pass a thin collider between steps.
// - Contacts of colliders whose hierarchy changes keep the filtering they had
//   when they began.
//
// Units: world units and seconds; velocities in world units per second.
#include <cstddef>
#include <memory>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/physics/LayerMatrix.h"

namespace pf {

class Collider;
class RigidBody;

class PhysicsWorld : public Module {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World gravity in world units per second squared; (0, 0) by default.
    void setGravity(Vec2 g);
    Vec2 gravity() const;

    /// Whether colliders on layers a and b touch (default: all pairs). Takes
    /// effect at the next step; pairs that no longer interact end then.
    void setLayersInteract(int a, int b, bool interact);
    bool layersInteract(int a, int b) const;
    void setLayerMatrix(const LayerMatrix& m);
    const LayerMatrix& layerMatrix() const;

    /// Whether the two colliders touch as of the last step (or were switched off since).
    bool isTouching(const Collider& a, const Collider& b) const;
    /// Touching collider pairs as of now.
    std::size_t touchingPairs() const;
    /// Bodies in the physics engine (moving objects, static objects, and the
    /// trigger carriers of non-dynamic objects).
    std::size_t bodyCount() const;

    /// What the last step asked of the physics engine.
    struct StepCounts {
        /// Bodies placed by hand (moved by code, reshaped, or put back on a
        /// frozen axis); each re-enters its shapes in the engine's broad phase.
        std::size_t posesPushed = 0;
        /// Moving bodies the engine solves as things stand (awake dynamic and
        /// kinematic ones, trigger carriers included); bodies frozen in every
        /// axis that nothing moves sleep and are not counted.
        std::size_t bodiesAwake = 0;
        /// Objects the step looked at for changes: those that changed (their
        /// transform, layer, colliders or rigid body) and those the solver
        /// moves, the latter twice (before the step and at it).
        std::size_t objectsLookedAt = 0;
    };
    StepCounts lastStepCounts() const;

    /// Steps the physics engine's world alone: nothing is pushed into it before
    /// and nothing written back after, and no event goes out (what begins or
    /// ends is delivered with the next step). For benchmarks: the engine's own
    /// cost for the bodies as they stand.
    void stepEngineOnly(float dt);

    // ---- module hooks ----
    void beforePhysicsStep() override;
    void physicsStep(float dt) override;
    void afterPhysicsStep() override;
    void onComponentEnabled(Component& c, bool enabled) override;

private:
    struct Impl;
    static void storeVelocity(RigidBody& rb, Vec2 v);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
