#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactLedger.h"
#include "platform/physics/RigidBody.h"

namespace pf {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A body frozen in both axes weighs this much more, so whatever it overlaps
// is pushed out of it rather than the two sharing the push.
constexpr float kFrozenMassFactor = 1000.0f;

b2BodyType toB2(BodyType t) {
    // Indexed by BodyType.
    static constexpr b2BodyType kTypes[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    return kTypes[static_cast<int>(t)];
}

struct Entry;

struct ColliderRec {
    Collider* collider = nullptr;
    Entry* entry = nullptr;
    std::uint32_t id = 0;
    b2Fixture* fixture = nullptr;
    std::uint64_t shapeVersion = 0;
    bool trigger = false;
    int layer = 0;
    // The colliders this one touches on resting bodies, when its own body
    // rests too: pairs the engine never sees (see Impl::restingBody).
    std::vector<ColliderRec*> restingPartners;
    std::uint64_t mark = 0;   ///< scratch of the look for resting pairs
    bool restQueued = false;  ///< its resting pairs are looked at before the next step
    bool refilter = false;    ///< ... and its partners filtered again
};

// One object in the world. Its solid colliders sit on `core`, a body of the
// object's own type. The engine reports nothing between two non-dynamic
// bodies, so the triggers of a static or kinematic object sit on `carrier`, a
// dynamic body that has nothing solid, never falls and is kept on the object.
struct Entry : SceneObject::Watcher {
    SceneObject* object = nullptr;
    std::vector<Entry*>* stepList = nullptr;  ///< the world's list of entries the steps look at
    RigidBody* rb = nullptr;
    std::vector<ColliderRec*> colliders;
    b2Body* core = nullptr;
    b2Body* carrier = nullptr;
    BodyType kind = BodyType::Static;
    std::uint64_t version = 0;
    Linear2 toBody{};
    b2Vec2 prePos{0, 0};
    float preAngle = 0;
    float gravityScale = 1;
    Freeze frozen = Freeze::None;
    std::uint64_t velocityVersion = 0;
    int fixtures = 0;
    bool massDirty = false;
    bool awake = false;  ///< in the list the steps walk

    // The object or one of its physics components changed: the next step looks.
    void objectChanged() override {
        if (awake) return;
        awake = true;
        stepList->push_back(this);
    }
};

ColliderRec* recOf(b2Fixture* f) { return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer); }
Entry* entryOf(b2Body* b) { return reinterpret_cast<Entry*>(b->GetUserData().pointer); }

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    b2World world{b2Vec2(0, 0)};
    ContactLedger ledger;
    LayerMatrix matrix;
    bool matrixDirty = false;
    bool scanned = false;
    std::uint32_t nextId = 1;
    std::vector<std::unique_ptr<Entry>> entries;
    // The entries the steps look at: those whose object or physics components
    // changed since the last step (their objects tell), and those whose bodies
    // the solver moves. An object at rest that nothing touches costs a step
    // nothing, and neither does a pooled one waiting in its queue.
    std::vector<Entry*> awakeList;
    std::vector<std::unique_ptr<ColliderRec>> recs;
    std::unordered_map<const SceneObject*, Entry*> byObject;
    std::unordered_map<const Collider*, ColliderRec*> byCollider;
    // Colliders on resting bodies pushed since the last step: their resting
    // pairs are looked at just before it.
    std::vector<ColliderRec*> restQueue;
    // Resting pairs given back to the engine when one of the two began to
    // move, touching as far as the ledger knows: the engine's next step says
    // whether they still do.
    std::vector<std::pair<ColliderRec*, ColliderRec*>> handedBack;
    bool handingOver = false;  ///< engine contacts being turned into resting pairs
    std::uint64_t markEpoch = 0;
    struct Found : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* f) override {
            fixtures.push_back(f);
            return true;
        }
    } found;
    std::size_t posesPushed = 0;  ///< in the last step
    std::size_t pendingPoses = 0;  ///< so far in this one
    std::size_t looks = 0;         ///< entries looked at in the last step
    std::size_t pendingLooks = 0;  ///< so far in this one

    Impl() {
        // A pair of sleeping bodies stops reporting, so nothing falls asleep on
        // its own; only bodies frozen in every axis are put to sleep, by hand
        // (see writeBack), and woken by anything pushed into them.
        world.SetAllowSleeping(false);
        // Nothing on the field is fast or thin enough to tunnel, and triggers
        // take no part in it anyway; it would cost a tenth of every step.
        world.SetContinuousPhysics(false);
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }
    ~Impl() override {
        world.SetContactListener(nullptr);
        world.SetContactFilter(nullptr);
        ledger.clear();
    }

    // ---- engine callbacks: record only, never touch the world or the game ----
    void BeginContact(b2Contact* c) override {
        ColliderRec* a = recOf(c->GetFixtureA());
        ColliderRec* b = recOf(c->GetFixtureB());
        if (a && b) ledger.begin(a->id, *a->collider, b->id, *b->collider);
    }
    void EndContact(b2Contact* c) override {
        if (handingOver) return;
        ColliderRec* a = recOf(c->GetFixtureA());
        ColliderRec* b = recOf(c->GetFixtureB());
        if (a && b) ledger.end(a->id, *a->collider, b->id, *b->collider);
    }
    // A body frozen in every axis is put back where it was after each step.
    // Left to the solver, two such bodies that overlap (or one against a
    // static or kinematic collider) push each other every step, only to be
    // put back, and every push re-enters them in the broad phase: with rocks
    // lying in heaps that is most of a step. Their contact does nothing else,
    // so it sits out the solver; it still begins, stays and ends as before.
    static bool immovable(b2Body* body) {
        if (body->GetType() != b2_dynamicBody) return true;
        const auto* e = reinterpret_cast<const Entry*>(body->GetUserData().pointer);
        return e && body == e->core && (e->frozen & Freeze::All) == Freeze::All;
    }
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        if (immovable(c->GetFixtureA()->GetBody()) && immovable(c->GetFixtureB()->GetBody())) c->SetEnabled(false);
    }
    // A body the solver never moves: a static one, the trigger carrier of a
    // static object, a dynamic one frozen in every axis. Only code moves it,
    // and every such move is a push we make. The pairs of two resting bodies
    // are kept out of the engine: it would walk every one of them in every
    // step, and a field of overlapping rocks has ten of them a rock. They
    // are looked at when one of the two is pushed (see lookAtRestingPairs).
    static bool restingBody(b2Body* body) {
        const Entry* e = entryOf(body);
        if (!e) return false;
        if (body == e->carrier) return e->kind == BodyType::Static;
        if (body->GetType() == b2_staticBody) return true;
        return body->GetType() == b2_dynamicBody && (e->frozen & Freeze::All) == Freeze::All;
    }
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (restingBody(fa->GetBody()) && restingBody(fb->GetBody())) return false;
        return filterAllows(fa, fb);
    }
    bool filterAllows(b2Fixture* fa, b2Fixture* fb) const {
        ColliderRec* a = recOf(fa);
        ColliderRec* b = recOf(fb);
        if (!a || !b) return false;
        const SceneObject* oa = a->entry->object;
        const SceneObject* ob = b->entry->object;
        if (oa == ob || oa->isDescendantOf(ob) || ob->isDescendantOf(oa)) return false;
        return matrix.interact(a->layer, b->layer);
    }

    // ---- registration ----
    Entry& entryFor(SceneObject& o) {
        auto it = byObject.find(&o);
        if (it != byObject.end()) return *it->second;
        auto e = std::make_unique<Entry>();
        e->object = &o;
        e->rb = o.getComponent<RigidBody>();
        e->stepList = &awakeList;
        o.setWatcher(e.get());
        Entry& ref = *e;
        entries.push_back(std::move(e));
        byObject[&o] = &ref;
        wake(ref);
        for (auto& c : o.components())
            if (auto* col = dynamic_cast<Collider*>(c.get())) recFor(*col, ref);
        return ref;
    }
    ColliderRec& recFor(Collider& c, Entry& e) {
        auto it = byCollider.find(&c);
        if (it != byCollider.end()) return *it->second;
        auto r = std::make_unique<ColliderRec>();
        r->collider = &c;
        r->entry = &e;
        r->id = nextId++;
        ColliderRec& ref = *r;
        recs.push_back(std::move(r));
        byCollider[&c] = &ref;
        e.colliders.push_back(&ref);
        return ref;
    }
    void wake(Entry& e) { e.objectChanged(); }
    /// Whether the steps keep looking at the entry once it is up to date: its
    /// bodies are in the world and the solver moves them.
    static bool looked(Entry& e) {
        return e.object->activeInHierarchy() && e.core && e.core->IsEnabled() && !restingBody(e.core);
    }
    void registerComponent(Component& c) {
        if (auto* col = dynamic_cast<Collider*>(&c)) {
            Entry& e = entryFor(col->object());
            recFor(*col, e);
            wake(e);
        } else if (auto* rb = dynamic_cast<RigidBody*>(&c)) {
            Entry& e = entryFor(rb->object());
            if (!e.rb) e.rb = rb;
            wake(e);
        }
    }
    void scanScene() {
        scanned = true;
        if (!Engine::exists()) return;
        for (SceneObject* o : Engine::current().scene().objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (c->isCreated() && (dynamic_cast<Collider*>(c.get()) || dynamic_cast<RigidBody*>(c.get())))
                    registerComponent(*c);
        }
    }

    // ---- bodies and fixtures ----
    void destroyFixture(ColliderRec& r) {
        if (!r.fixture) return;
        b2Body* body = r.fixture->GetBody();
        body->DestroyFixture(r.fixture);  // ends its contacts: EndContact runs now
        r.fixture = nullptr;
        --r.entry->fixtures;
        r.entry->massDirty = true;
        endRestingPairs(r);
    }
    void destroyBodies(Entry& e) {
        for (ColliderRec* r : e.colliders)
            if (r->fixture) destroyFixture(*r);
        if (e.core) world.DestroyBody(e.core);
        if (e.carrier) world.DestroyBody(e.carrier);
        e.core = e.carrier = nullptr;
    }
    static void pose(const SceneObject& o, b2Vec2& pos, float& angle, Linear2& toBody) {
        Placement p = o.worldPlacement();
        angle = o.worldRotation() * kDegToRad;
        pos.Set(p.tx, p.ty);
        float cs = std::cos(angle), sn = std::sin(angle);
        // The body turns by `angle`; the rest of the placement (scale, mirror)
        // goes into the shapes.
        toBody.a = cs * p.a + sn * p.c;
        toBody.b = cs * p.b + sn * p.d;
        toBody.c = -sn * p.a + cs * p.c;
        toBody.d = -sn * p.b + cs * p.d;
    }
    b2Body* makeBody(Entry& e, b2BodyType type, bool carrier) {
        b2BodyDef bd;
        bd.type = type;
        bd.allowSleep = false;
        bd.position = e.core ? e.core->GetPosition() : b2Vec2(0, 0);
        bd.angle = e.core ? e.core->GetAngle() : 0.0f;
        bd.fixedRotation = carrier;
        bd.gravityScale = carrier ? 0.0f : e.gravityScale;
        bd.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        return world.CreateBody(&bd);
    }
    b2Body* carrierOf(Entry& e) {
        if (!e.carrier) {
            e.carrier = makeBody(e, b2_dynamicBody, true);
            e.carrier->SetEnabled(e.core->IsEnabled());
        }
        return e.carrier;
    }
    static void setShape(b2Shape* shape, const BodyShape& s) {
        if (shape->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<b2CircleShape*>(shape);
            c->m_p.Set(s.center.x, s.center.y);
            c->m_radius = s.radius;
        } else {
            b2Vec2 pts[8];
            for (int i = 0; i < s.count; ++i) pts[i].Set(s.points[static_cast<std::size_t>(i)].x,
                                                         s.points[static_cast<std::size_t>(i)].y);
            static_cast<b2PolygonShape*>(shape)->Set(pts, s.count);
        }
    }
    void createFixture(Entry& e, ColliderRec& r) {
        Collider& c = *r.collider;
        BodyShape s = buildBodyShape(c, e.toBody);
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape* shape = s.isCircle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&polygon);
        setShape(shape, s);
        b2FixtureDef fd;
        fd.shape = shape;
        fd.isSensor = c.isTrigger();
        fd.density = 1.0f;
        fd.friction = 0.4f;
        fd.restitution = 0.0f;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&r);
        b2Body* body = (c.isTrigger() && e.kind != BodyType::Dynamic) ? carrierOf(e) : e.core;
        r.layer = e.object->layer();
        r.trigger = c.isTrigger();
        r.shapeVersion = c.shapeVersion();
        r.fixture = body->CreateFixture(&fd);
        ++e.fixtures;
        e.massDirty = true;
        if (restingBody(body)) queueResting(r, false);
    }
    void applyMass(Entry& e) {
        e.massDirty = false;
        if (e.kind != BodyType::Dynamic || !e.core) return;
        e.core->ResetMassData();
        if ((e.frozen & Freeze::Position) == Freeze::Position) {
            b2MassData md;
            e.core->GetMassData(&md);
            md.mass *= kFrozenMassFactor;
            md.I *= kFrozenMassFactor;
            e.core->SetMassData(&md);
        }
    }

    // ---- pushing the scene into the world ----
    void place(b2Body* body, b2Vec2 pos, float angle) {
        body->SetTransform(pos, angle);
        ++pendingPoses;
        // Where a body the solver has not moved since stands.
        if (Entry* e = entryOf(body); e && body == e->core) {
            e->prePos = pos;
            e->preAngle = angle;
        }
        if (restingBody(body))
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                if (ColliderRec* r = recOf(f)) queueResting(*r, false);
    }
    /// After a change pushed into the entry's bodies: they take part in the
    /// next step. (A static body touches nothing asleep in the engine: what
    /// sleeps rests, and two resting bodies' pairs are ours.)
    void pushed(Entry& e) {
        if (e.core->GetType() != b2_staticBody) e.core->SetAwake(true);
    }
    void sync() {
        if (!scanned) scanScene();
        if (matrixDirty) {
            matrixDirty = false;
            for (auto& r : recs)
                if (r->fixture) {
                    r->fixture->Refilter();
                    if (restingBody(r->fixture->GetBody())) queueResting(*r, true);
                }
            for (auto& e : entries)
                if (e->core) e->core->SetAwake(true);
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < awakeList.size(); ++i) {
            Entry* e = awakeList[i];
            syncEntry(*e);
            if (looked(*e))
                awakeList[kept++] = e;
            else
                e->awake = false;
        }
        awakeList.resize(kept);
    }

    void syncEntry(Entry& e) {
        ++pendingLooks;
        SceneObject& o = *e.object;
        if (!o.activeInHierarchy()) {
            if (e.fixtures > 0)
                for (ColliderRec* r : e.colliders) destroyFixture(*r);
            if (e.core && e.core->IsEnabled()) {
                e.core->SetEnabled(false);
                if (e.carrier) e.carrier->SetEnabled(false);
            }
            return;
        }
        BodyType kind = e.rb ? e.rb->type() : BodyType::Static;
        if (e.core && kind != e.kind) destroyBodies(e);
        bool moved = o.transformVersion() != e.version;
        bool changed = false;
        if (!e.core) {
            e.kind = kind;
            e.gravityScale = e.rb ? e.rb->gravityScale() : 1.0f;
            e.core = makeBody(e, toB2(kind), false);
            e.frozen = Freeze::None;
            e.velocityVersion = 0;
            moved = true;
        }
        bool replace = false;  // the bodies must be placed even where they stand
        if (!e.core->IsEnabled()) {
            e.core->SetEnabled(true);
            if (e.carrier) e.carrier->SetEnabled(true);
            moved = replace = true;
        }
        bool reshape = false;
        if (moved) {
            b2Vec2 pos;
            float angle;
            Linear2 toBody;
            pose(o, pos, angle, toBody);
            // Objects are touched far more often than they really move (a
            // parent set where it was, a depth change): only a real move goes
            // to the engine, which re-enters the body's shapes in its broad phase.
            if (replace || pos != e.core->GetPosition() || angle != e.core->GetAngle()) {
                place(e.core, pos, angle);
                if (e.carrier) place(e.carrier, pos, angle);
                changed = true;
            }
            if (!(toBody == e.toBody)) {
                e.toBody = toBody;
                reshape = true;
            }
            e.version = o.transformVersion();
        }
        bool reshaped = false;
        for (ColliderRec* r : e.colliders) {
            Collider& c = *r->collider;
            bool live = c.isCreated() && c.isEnabled();
            if (r->fixture && (!live || r->trigger != c.isTrigger())) destroyFixture(*r);
            if (!live) continue;
            if (!r->fixture) {
                createFixture(e, *r);
                changed = true;
                continue;
            }
            if (reshape || r->shapeVersion != c.shapeVersion()) {
                setShape(r->fixture->GetShape(), buildBodyShape(c, e.toBody));
                r->shapeVersion = c.shapeVersion();
                reshaped = true;
                e.massDirty = true;
            }
            if (r->layer != o.layer()) {
                r->layer = o.layer();
                r->fixture->Refilter();
                if (restingBody(r->fixture->GetBody())) queueResting(*r, true);
                changed = true;
            }
        }
        if (reshaped) {
            // Refreshes the broad-phase boxes of the changed shapes.
            place(e.core, e.core->GetPosition(), e.core->GetAngle());
            if (e.carrier) place(e.carrier, e.carrier->GetPosition(), e.carrier->GetAngle());
            changed = true;
        }
        if (e.rb && syncBodySettings(e, *e.rb)) changed = true;
        if (e.massDirty) {
            applyMass(e);
            changed = true;
        }
        if (changed) pushed(e);
        if (e.carrier && e.kind == BodyType::Kinematic) {
            e.carrier->SetLinearVelocity(e.core->GetLinearVelocity());
            e.carrier->SetAngularVelocity(e.core->GetAngularVelocity());
        }
    }

    /// True when anything changed.
    bool syncBodySettings(Entry& e, RigidBody& rb) {
        bool changed = false;
        if (rb.gravityScale() != e.gravityScale) {
            e.gravityScale = rb.gravityScale();
            e.core->SetGravityScale(e.gravityScale);
            changed = true;
        }
        Freeze f = rb.constraints();
        if (f != e.frozen) {
            bool rot = (f & Freeze::Rotation) != Freeze::None;
            if (rot != ((e.frozen & Freeze::Rotation) != Freeze::None)) e.core->SetFixedRotation(rot);
            const bool wasResting = restingBody(e.core);
            e.frozen = f;
            e.massDirty = true;
            changed = true;
            if (restingBody(e.core) != wasResting) {
                if (wasResting)
                    handBackRestingPairs(e.core);
                else
                    takeRestingPairs(e.core);
            }
        }
        if (e.kind == BodyType::Static) return changed;
        if (rb.velocityVersion() != e.velocityVersion) {
            e.velocityVersion = rb.velocityVersion();
            Vec2 v = rb.velocity();
            e.core->SetLinearVelocity(b2Vec2(v.x, v.y));
            changed = true;
        }
        // A sleeping body stands still already.
        if (e.frozen != Freeze::None && e.core->IsAwake()) {
            b2Vec2 v = e.core->GetLinearVelocity();
            b2Vec2 w = v;
            if ((e.frozen & Freeze::PositionX) != Freeze::None) w.x = 0;
            if ((e.frozen & Freeze::PositionY) != Freeze::None) w.y = 0;
            if (w.x != v.x || w.y != v.y) e.core->SetLinearVelocity(w);
            if ((e.frozen & Freeze::Rotation) != Freeze::None) e.core->SetAngularVelocity(0);
        }
        return changed;
    }

    // ---- pairs of resting bodies ----
    b2ContactManager& contactManager() { return const_cast<b2ContactManager&>(world.GetContactManager()); }
    void queueResting(ColliderRec& r, bool refilter) {
        r.refilter |= refilter;
        if (r.restQueued) return;
        r.restQueued = true;
        restQueue.push_back(&r);
    }
    static void link(ColliderRec& a, ColliderRec& b) {
        a.restingPartners.push_back(&b);
        b.restingPartners.push_back(&a);
    }
    static void dropPartner(ColliderRec& from, const ColliderRec& partner) {
        auto& list = from.restingPartners;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == &partner) {
                list[i] = list.back();
                list.pop_back();
                return;
            }
    }
    static bool partners(const ColliderRec& a, const ColliderRec& b) {
        for (const ColliderRec* p : a.restingPartners)
            if (p == &b) return true;
        return false;
    }
    /// Whether the two shapes touch as the engine's own contact would say.
    static bool shapesTouch(const b2Fixture& fa, const b2Fixture& fb) {
        const b2Shape* sa = fa.GetShape();
        const b2Shape* sb = fb.GetShape();
        const b2Transform& xa = fa.GetBody()->GetTransform();
        const b2Transform& xb = fb.GetBody()->GetTransform();
        if (fa.IsSensor() || fb.IsSensor()) return b2TestOverlap(sa, 0, sb, 0, xa, xb);
        b2Manifold m;
        const bool circleA = sa->GetType() == b2Shape::e_circle;
        const bool circleB = sb->GetType() == b2Shape::e_circle;
        if (circleA && circleB)
            b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
        else if (circleB)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa,
                                      static_cast<const b2CircleShape*>(sb), xb);
        else if (circleA)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb,
                                      static_cast<const b2CircleShape*>(sa), xa);
        else
            b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb),
                              xb);
        return m.pointCount > 0;
    }
    void lookAtRestingPairs() {
        // Looking may queue nothing new, but index anyway: the list is ours.
        for (std::size_t i = 0; i < restQueue.size(); ++i) lookAt(*restQueue[i]);
        restQueue.clear();
    }
    /// Begins the resting pairs the collider now touches and ends those it no
    /// longer does, as the engine would for a pair it held.
    void lookAt(ColliderRec& r) {
        r.restQueued = false;
        const bool refilter = r.refilter;
        r.refilter = false;
        b2Fixture* f = r.fixture;
        if (!f || !restingBody(f->GetBody())) return;
        b2Body* body = f->GetBody();
        const std::uint64_t partner = ++markEpoch;
        const std::uint64_t kept = ++markEpoch;
        for (ColliderRec* p : r.restingPartners) p->mark = partner;
        found.fixtures.clear();
        world.QueryAABB(&found, f->GetAABB(0));
        for (b2Fixture* g : found.fixtures) {
            b2Body* other = g->GetBody();
            ColliderRec* o = recOf(g);
            if (!o || other == body || !restingBody(other)) continue;
            // The engine pairs nothing of two bodies neither of which is dynamic.
            if (body->GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) continue;
            if (!b2TestOverlap(f->GetAABB(0), g->GetAABB(0)) || !shapesTouch(*f, *g)) continue;
            if (o->mark == partner) {
                // A pair keeps the filtering it began with, unless a layer changed.
                if (!refilter || filterAllows(f, g)) o->mark = kept;
                continue;
            }
            if (!filterAllows(f, g)) continue;
            link(r, *o);
            o->mark = kept;
            ledger.begin(r.id, *r.collider, o->id, *o->collider);
        }
        for (std::size_t i = 0; i < r.restingPartners.size();) {
            ColliderRec* o = r.restingPartners[i];
            if (o->mark == kept) {
                ++i;
                continue;
            }
            r.restingPartners[i] = r.restingPartners.back();
            r.restingPartners.pop_back();
            dropPartner(*o, r);
            ledger.end(r.id, *r.collider, o->id, *o->collider);
        }
    }
    /// The collider leaves the world: its resting pairs end now, like the
    /// engine's own contacts of a destroyed fixture.
    void endRestingPairs(ColliderRec& r) {
        for (ColliderRec* o : r.restingPartners) {
            dropPartner(*o, r);
            ledger.end(r.id, *r.collider, o->id, *o->collider);
        }
        r.restingPartners.clear();
        for (auto& [a, b] : handedBack)
            if (a == &r || b == &r) ledger.end(a->id, *a->collider, b->id, *b->collider);
    }
    /// The body has just come to rest: its engine contacts with other resting
    /// bodies become resting pairs, those touching without a new enter.
    void takeRestingPairs(b2Body* body) {
        for (b2ContactEdge* ce = body->GetContactList(); ce;) {
            b2Contact* c = ce->contact;
            b2Body* other = ce->other;
            ce = ce->next;
            if (!restingBody(other)) continue;
            ColliderRec* a = recOf(c->GetFixtureA());
            ColliderRec* b = recOf(c->GetFixtureB());
            if (a && b && c->IsTouching() && !partners(*a, *b)) link(*a, *b);
            handingOver = true;
            contactManager().Destroy(c);
            handingOver = false;
        }
        // Where it came to rest may differ from where the engine last looked.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (ColliderRec* r = recOf(f)) queueResting(*r, false);
    }
    /// The body can move again: the engine takes its resting pairs back and
    /// finds them again at the next step.
    void handBackRestingPairs(b2Body* body) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            ColliderRec* r = recOf(f);
            if (!r) continue;
            for (ColliderRec* o : r->restingPartners) {
                dropPartner(*o, *r);
                handedBack.emplace_back(r, o);
            }
            r->restingPartners.clear();
            f->Refilter();
        }
    }
    /// A pair handed back that the engine's step did not find touching ends.
    void settleHandedBack() {
        for (auto& [a, b] : handedBack) {
            if (!a->fixture || !b->fixture || partners(*a, *b)) continue;
            bool touching = false;
            for (b2ContactEdge* ce = a->fixture->GetBody()->GetContactList(); ce && !touching; ce = ce->next) {
                const b2Contact* c = ce->contact;
                touching = c->IsTouching() &&
                           ((c->GetFixtureA() == a->fixture && c->GetFixtureB() == b->fixture) ||
                            (c->GetFixtureA() == b->fixture && c->GetFixtureB() == a->fixture));
            }
            if (!touching) ledger.end(a->id, *a->collider, b->id, *b->collider);
        }
        handedBack.clear();
    }

    // ---- stepping and writing back ----
    void step(float dt) {
        // Every body stands where the last write-back or push left it (prePos).
        sync();
        // Pairs of shapes added or moved since the last step begin in this
        // step, not the one after.
        contactManager().FindNewContacts();
        lookAtRestingPairs();
        world.Step(dt, kVelocityIterations, kPositionIterations);
        settleHandedBack();
    }

    void writeBack() {
        // The engine's own list of bodies: a frozen body asleep may have been
        // woken and shoved by the step, and is put back here.
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            // A body asleep after the step was not moved by it.
            if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
            Entry* ep = entryOf(b);
            if (!ep || b != ep->core) continue;
            Entry& e = *ep;
            SceneObject& o = *e.object;
            if (!o.activeInHierarchy()) continue;
            b2Vec2 p = e.core->GetPosition();
            float angle = e.core->GetAngle();
            b2Vec2 v = e.core->GetLinearVelocity();
            // Where the step found it (a push below moves prePos).
            const b2Vec2 from = e.prePos;
            const float fromAngle = e.preAngle;
            bool restore = false;
            if ((e.frozen & Freeze::PositionX) != Freeze::None) {
                restore |= p.x != from.x;
                p.x = from.x;
                v.x = 0;
            }
            if ((e.frozen & Freeze::PositionY) != Freeze::None) {
                restore |= p.y != from.y;
                p.y = from.y;
                v.y = 0;
            }
            if (restore) {
                place(e.core, p, angle);
                e.core->SetLinearVelocity(v);
            }
            if (e.rb) storeVelocity(*e.rb, {v.x, v.y});
            if (p.x == from.x && p.y == from.y && angle == fromAngle) {
                // Nothing moved it and nothing can: it sleeps until something
                // is pushed into it or a body that can move wakes it.
                if (!restore && (e.frozen & Freeze::All) == Freeze::All && e.core->IsAwake()) e.core->SetAwake(false);
                continue;
            }
            Vec3 wp = o.worldPosition();
            o.setWorldPosition({p.x, p.y, wp.z});
            if (angle != fromAngle) {
                float parentRot = o.parent() ? o.parent()->worldRotation() : 0.0f;
                o.setLocalRotation(angle / kDegToRad - parentRot);
            }
            e.version = o.transformVersion();
            e.prePos = p;
            e.preAngle = angle;
            if (e.carrier) place(e.carrier, p, angle);
        }
        posesPushed = pendingPoses;
        pendingPoses = 0;
        looks = pendingLooks;
        pendingLooks = 0;
    }
    std::size_t bodiesAwake() {
        std::size_t n = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
            const Entry* e = entryOf(b);
            if (b->IsAwake() || (e && b == e->carrier)) ++n;
        }
        return n;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::storeVelocity(RigidBody& rb, Vec2 v) { rb.velocity_ = v; }

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setLayersInteract(int a, int b, bool interact) {
    LayerMatrix m = impl_->matrix;
    m.set(a, b, interact);
    setLayerMatrix(m);
}
bool PhysicsWorld::layersInteract(int a, int b) const { return impl_->matrix.interact(a, b); }
void PhysicsWorld::setLayerMatrix(const LayerMatrix& m) {
    if (m == impl_->matrix) return;
    impl_->matrix = m;
    impl_->matrixDirty = true;
}
const LayerMatrix& PhysicsWorld::layerMatrix() const { return impl_->matrix; }

bool PhysicsWorld::isTouching(const Collider& a, const Collider& b) const {
    auto ia = impl_->byCollider.find(&a);
    auto ib = impl_->byCollider.find(&b);
    if (ia == impl_->byCollider.end() || ib == impl_->byCollider.end()) return false;
    return impl_->ledger.touching(ia->second->id, ib->second->id);
}
std::size_t PhysicsWorld::touchingPairs() const { return impl_->ledger.touchingCount(); }
std::size_t PhysicsWorld::bodyCount() const { return static_cast<std::size_t>(impl_->world.GetBodyCount()); }
PhysicsWorld::StepCounts PhysicsWorld::lastStepCounts() const {
    return {impl_->posesPushed, impl_->bodiesAwake(), impl_->looks};
}

void PhysicsWorld::stepEngineOnly(float dt) { impl_->world.Step(dt, kVelocityIterations, kPositionIterations); }

void PhysicsWorld::beforePhysicsStep() { impl_->sync(); }
void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }
void PhysicsWorld::afterPhysicsStep() {
    impl_->writeBack();
    impl_->ledger.deliver();
}

void PhysicsWorld::onComponentEnabled(Component& c, bool enabled) {
    if (enabled && c.wantsContactStay()) impl_->ledger.listenersChanged();
    if (enabled) {
        // Fixtures are made at the next step, from the transform of that moment.
        if (dynamic_cast<Collider*>(&c) || dynamic_cast<RigidBody*>(&c)) impl_->registerComponent(c);
        return;
    }
    // Whatever was switched off, the next push puts its bodies away.
    if (auto obj = impl_->byObject.find(&c.object()); obj != impl_->byObject.end()) impl_->wake(*obj->second);
    auto* col = dynamic_cast<Collider*>(&c);
    if (!col) return;
    auto it = impl_->byCollider.find(col);
    if (it == impl_->byCollider.end()) return;
    // Off at once, so its exits go out with the next delivery. Never while the
    // world is stepping: the next push removes it then.
    if (!impl_->world.IsLocked()) impl_->destroyFixture(*it->second);
}

}  // namespace pf
