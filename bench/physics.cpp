// Physics figures: one step of a busy field, and the delivery of contact events.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/ContactLedger.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using Clock = std::chrono::steady_clock;

// Gives each object a component that handles contact callbacks, so that a measured delivery
// includes real calls into components. The handlers do nothing but increment a counter, which
// keeps their own cost small beside the delivery.
class CountContacts : public pf::ComponentOf<CountContacts> {
public:
    void onContactEnter(pf::Collider&) override { ++enters; }
    void onContactStay(pf::Collider&) override { ++stays; }
    long enters = 0;
    long stays = 0;
};

// Takes its samples by value, so sorting leaves the caller's vector in measuring order. With an
// even count it returns the upper of the two middle values: for 3000 samples, index 1500 after
// sorting.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 500 dynamic circles on a 25 x 20 grid drifting slowly, with 20 enabled
// triggers (code-moved, like the hand and beams) over them.
void BM_StepWith500BodiesAnd20Triggers(benchmark::State& state) {
    pf::Log::setQuiet(true);
    pf::Engine engine;
    engine.addModule<pf::PhysicsWorld>();
    pf::Scene& s = engine.scene();
    for (int i = 0; i < 500; ++i) {
        auto& o = s.create("rock");
        // Column is i % 25 and row is the integer quotient i / 25, so rock 57 stands at (3.5,
        // 1.0). With a spacing of 0.5 and a radius of 0.2, neighbours start 0.1 apart.
        o.setLocalPosition({static_cast<float>(i % 25) * 0.5f, static_cast<float>(i / 25) * 0.5f, 0});
        // Even rocks are triggers and odd ones solid. As a row has an odd 25 rocks, the two kinds
        // alternate along columns as well as rows.
        o.addComponent<pf::CircleCollider>(0.2f).setTrigger(i % 2 == 0);
        auto& rb = o.addComponent<pf::RigidBody>();
        // Speeds run from -0.05 to 0.05 in x and from -0.1 to 0.1 in y. Every fifteenth rock, such
        // as 7, starts at rest because both terms are zero.
        rb.setVelocity({(i % 3 - 1) * 0.05f, (i % 5 - 2) * 0.05f});
        o.addComponent<CountContacts>();
    }
    std::vector<pf::SceneObject*> triggers;
    for (int i = 0; i < 20; ++i) {
        auto& o = s.create("trigger");
        // Five columns and four rows, 2.5 apart, reach from (0.5, 0.5) to (10.5, 8.0), inside the
        // area of the rocks.
        o.setLocalPosition({static_cast<float>(i % 5) * 2.5f + 0.5f, static_cast<float>(i / 5) * 2.5f + 0.5f, 0});
        o.addComponent<pf::CircleCollider>(0.6f).setTrigger(true);
        o.addComponent<CountContacts>();
        triggers.push_back(&o);
    }
    engine.start();
    // Untimed steps, so the contacts of the starting layout do not count in the samples.
    for (int i = 0; i < 10; ++i) engine.physicsStepOnly();
    std::vector<double> us;
    us.reserve(100000);
    long n = 0;
    for (auto _ : state) {
        // The triggers follow something, as the hand follows the pointer.
        for (auto* t : triggers) {
            pf::Vec3 p = t->localPosition();
            // Moves right for 50 steps and left for the next 50, a swing of 0.5 or one rock
            // spacing, so triggers keep meeting and leaving rocks without drifting off the grid.
            t->setLocalPosition({p.x + ((n / 50) % 2 ? -0.01f : 0.01f), p.y, 0});
        }
        // Only the step lies between the two clock readings. The time the benchmark library
        // reports by itself also includes moving the triggers.
        auto t0 = Clock::now();
        engine.physicsStepOnly();
        auto t1 = Clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++n;
    }
    double m = median(us);
    state.counters["median_us"] = m;
    state.counters["pairs"] = static_cast<double>(engine.module<pf::PhysicsWorld>()->touchingPairs());
    std::printf("step, 500 dynamic circles + 20 triggers: median %.1f us over %ld steps (%zu touching pairs)\n", m,
                n, engine.module<pf::PhysicsWorld>()->touchingPairs());
}
BENCHMARK(BM_StepWith500BodiesAnd20Triggers)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The ledger alone: 1,000 pairs begin, then one delivery sends 1,000 enters to
// both sides (2,000 handler calls on 2 components each).
void BM_Deliver1000Enters(benchmark::State& state) {
    pf::Log::setQuiet(true);
    pf::Engine engine;
    pf::Scene& s = engine.scene();
    std::vector<pf::CircleCollider*> a, b;
    for (int i = 0; i < 50; ++i) {
        auto& o = s.create("trigger");
        a.push_back(&o.addComponent<pf::CircleCollider>());
        o.addComponent<CountContacts>();
    }
    for (int i = 0; i < 20; ++i) {
        auto& o = s.create("rock");
        b.push_back(&o.addComponent<pf::CircleCollider>());
        o.addComponent<CountContacts>();
    }
    engine.start();
    pf::ContactLedger ledger;
    std::vector<double> us;
    for (auto _ : state) {
        // 50 triggers times 20 rocks make the 1,000 pairs. The ids 1 to 50 and 1000 to 1019 do not
        // overlap, so no two colliders share one.
        for (std::uint32_t i = 0; i < a.size(); ++i)
            for (std::uint32_t j = 0; j < b.size(); ++j) ledger.begin(i + 1, *a[i], 1000 + j, *b[j]);
        auto t0 = Clock::now();
        ledger.deliver();
        auto t1 = Clock::now();
        double t = std::chrono::duration<double, std::micro>(t1 - t0).count();
        us.push_back(t);
        state.SetIterationTime(t * 1e-6);
        // Empties the ledger outside the timed part, so the next iteration can begin the same
        // pairs anew.
        ledger.clear();
    }
    double m = median(us);
    state.counters["median_us"] = m;
    std::printf("deliver 1000 enter events: median %.1f us (%.0f ns per event)\n", m, m * 1000.0 / 1000.0);
}
BENCHMARK(BM_Deliver1000Enters)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole step in which 1,000 enters happen: 50 triggers switched on over
// 20 frozen rocks each (the engine's pair finding plus the delivery).
void BM_StepWith1000Enters(benchmark::State& state) {
    pf::Log::setQuiet(true);
    pf::Engine engine;
    engine.addModule<pf::PhysicsWorld>();
    pf::Scene& s = engine.scene();
    for (int j = 0; j < 20; ++j) {
        auto& o = s.create("rock");
        // The farthest rock is at (0.4, 0.3), 0.5 from the origin.
        o.setLocalPosition({static_cast<float>(j % 5) * 0.1f, static_cast<float>(j / 5) * 0.1f, 0});
        o.addComponent<pf::CircleCollider>(0.3f).setTrigger(true);
        o.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
        o.addComponent<CountContacts>();
    }
    std::vector<pf::CircleCollider*> hands;
    for (int i = 0; i < 50; ++i) {
        auto& o = s.create("hand");
        auto& c = o.addComponent<pf::CircleCollider>(1.0f);
        c.setTrigger(true);
        // Off until the loop, so the untimed step after the start settles the rocks without any
        // hand contacts.
        c.setEnabled(false);
        o.addComponent<CountContacts>();
        hands.push_back(&c);
    }
    engine.start();
    engine.physicsStepOnly();
    std::vector<double> us;
    for (auto _ : state) {
        for (auto* h : hands) h->setEnabled(true);
        auto t0 = Clock::now();
        engine.physicsStepOnly();
        auto t1 = Clock::now();
        double t = std::chrono::duration<double, std::micro>(t1 - t0).count();
        us.push_back(t);
        state.SetIterationTime(t * 1e-6);
        for (auto* h : hands) h->setEnabled(false);
        // An untimed step with the hands off lets their contacts end. Without it, switching them
        // on again would not be sure to give 1,000 new enters.
        engine.physicsStepOnly();
    }
    double m = median(us);
    state.counters["median_us"] = m;
    std::printf("step with 1000 new enters (50 triggers on over 20 rocks): median %.1f us\n", m);
}
BENCHMARK(BM_StepWith1000Enters)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
