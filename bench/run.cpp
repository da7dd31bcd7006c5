// Run figures: one frame at peak load (450 rocks, 430 ore pop-ups in flight,
// 35 dynamite, 17 beams, a few plasma balls) against the bare physics step of
// the same bodies, a whole default run simulated headless, and developer-mode
// runs whose tile wave lays 25 to 450 rocks as the game does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game/progression/TheAnvil.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Time.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scene/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

/// CPU seconds of this thread (less disturbed than wall time by a busy machine).
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// The value below which `share` (0..1) of the samples lie.
double quantile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

/// Points the save and settings files at a new temporary folder: a new game.
void useNewTempFolders() {
    char tmpl[] = "/tmp/delvmoor-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) dir = "/tmp";
    setenv("DELVMOOR_DATA_DIR", (std::string(dir) + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (std::string(dir) + "/config").c_str(), 1);
    pf::Settings::reload();
    pf::Log::setQuiet(true);
}

/// Keeps the save and settings files of the benchmark out of the user's folders.
void useTempFolders() {
    static bool done = false;
    if (done) return;
    done = true;
    useNewTempFolders();
}

/// The game scene in the middle of a heavy run.
struct PeakField {
    pf::Engine engine;
    ObjectPool* pool = nullptr;
    SpawnProjectiles* spawner = nullptr;
    std::vector<pf::SceneObject*> rocks;
    int popUpCode = 0;

    PeakField() {
        useTempFolders();
        pf::Random::seed(7);
        scene::buildGameScene(engine);
        pf::Scene& s = engine.scene();
        // 450 rocks as the field holds them at the cap: solid circles that push apart.
        for (int i = 0; i < 450; ++i) {
            pf::SceneObject& rock = s.create("Rock");
            rock.setTag("Rock");
            rock.setLayer(9);
            rock.setWorldPosition({-7.5f + 0.5f * static_cast<float>(i % 30), -3.5f + 0.5f * static_cast<float>(i / 30), 0});
            auto& body = rock.addComponent<pf::RigidBody>();
            body.setType(pf::BodyType::Dynamic);
            body.setGravityScale(0);
            rock.addComponent<pf::CircleCollider>(0.2f);
            SpawnProjectiles::AddRock(&rock);
            rocks.push_back(&rock);
        }
        spawner = s.findAny("SpawnProjectiles")->getComponent<SpawnProjectiles>();
        engine.start();
        pool = ObjectPool::instance;
        engine.frame(kFrame);
        SetRockScreen::isInMiningSession = true;
        SetRockScreen::timeLeft = 1000;
        SkillTree::lightningSize = 1;
        SkillTree::plazmaBallTotalSize = 1;
        SkillTree::plazmaBallTimer = 5;
        SkillTree::explosionSize = 1;
        SkillTree::spawnCopper_purchased = SkillTree::spawnIron_purchased = true;
        for (int i = 0; i < 120; ++i) {
            topUp();
            engine.frame(kFrame);
        }
    }

    pf::SceneObject* someRock() { return rocks[static_cast<std::size_t>(pf::Random::range(0, 450))]; }

    /// What breaking rocks and rolled hits keep adding during a heavy run.
    void topUp() {
        while (MineMaterialMechanics::totalTextsOnScreen < MineMaterialMechanics::kPopUpCap) {
            pf::SceneObject* p = pool->GetTextFromPool();
            const float code = metalSheet()[static_cast<std::size_t>(popUpCode++ % 3)].popUpScale;
            p->setLocalScale({code, code, 0});
            p->setWorldPosition(someRock()->worldPosition());
        }
        while (SpawnProjectiles::totalDynamitesOnScreen < 35) {
            RockMechanics::dynamiteHitPos = someRock()->worldPosition().xy();
            spawner->SelectRandomActiveRock(5);
        }
        while (SpawnProjectiles::totalBeamsOnScreen < 17) {
            RockMechanics::beamHitPos = someRock()->worldPosition().xy();
            spawner->SelectRandomActiveRock(4);
        }
        while (static_cast<int>(pool->QueueOf(ObjectPool::Kind::PlazmaBall).size()) > pool->plazmaBallPoolSize - 4)
            spawner->SelectRandomActiveRock(1);
    }
};

/// A developer-mode run of a new game whose save asks for `rocks` rocks: the
/// tile wave lays them right after the field is laid, as the game does, and
/// nobody touches the field. 30 game seconds, every frame timed; then the bare
/// step of the physics engine's world with the bodies where the run left them.
/// Registered first: the other benchmarks leave game state behind that a new
/// process would not have.
void BM_WaveRun(benchmark::State& state) {
    const int rocks = static_cast<int>(state.range(0));
    constexpr double kGameSeconds = 30.0;
    std::vector<double> frameUs, stepUs;
    double wallSeconds = 0, gameSeconds = 0;
    std::size_t bodies = 0, pairs = 0, onField = 0;
    for (auto _ : state) {
        useNewTempFolders();
        pf::Random::seed(13);
        // A new process starts the wave on the first row; an earlier run in
        // this one left it past the last.
        SetRockScreen::tileWaveNumber = 0;
        MobileAndTesting::testingRequested = true;
        pf::Engine engine;
        pf::HeadlessDriver driver(engine);
        scene::buildGameScene(engine);
        driver.start();
        SkillTree::totalRocksToSpawn = rocks;  // what the save holds; the wave reads it row by row
        const double g0 = pf::Time::timePrecise();
        while (pf::Time::timePrecise() - g0 < kGameSeconds) {
            const auto t0 = Clock::now();
            driver.step();
            const auto t1 = Clock::now();
            const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            frameUs.push_back(us);
            wallSeconds += us * 1e-6;
        }
        gameSeconds += pf::Time::timePrecise() - g0;
        onField = engine.scene().findAllWithTag("Rock").size();
        auto* physics = engine.module<pf::PhysicsWorld>();
        bodies = physics->bodyCount();
        pairs = physics->touchingPairs();
        for (int i = 0; i < 300; ++i) {
            const auto t0 = Clock::now();
            physics->stepEngineOnly(0.02f);
            const auto t1 = Clock::now();
            stepUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        MobileAndTesting::testingRequested = false;
    }
    const double perGameSecond = gameSeconds > 0 ? 1000.0 * wallSeconds / gameSeconds : 0;
    const double frame = median(frameUs), p99 = quantile(frameUs, 0.99), step = median(stepUs);
    state.counters["wall_ms_per_game_s"] = perGameSecond;
    state.counters["frame_median_us"] = frame;
    state.counters["frame_p99_us"] = p99;
    state.counters["bare_step_us"] = step;
    state.counters["frame_per_step"] = step > 0 ? frame / step : 0;
    std::printf("wave of %3d rocks (%zu on the field, %zu bodies, %zu touching pairs): %.2f wall ms per game s, "
                "frame median %.1f us, 99th percentile %.1f us; bare engine step %.1f us (frame / step %.2f)\n",
                rocks, onField, bodies, pairs, perGameSecond, frame, p99, step, step > 0 ? frame / step : 0.0);
}
BENCHMARK(BM_WaveRun)->Arg(25)->Arg(100)->Arg(200)->Arg(334)->Arg(450)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Default runs of a new game, each from its button (the hub's run button for
/// the first, the results frame's "another run" for the rest) to the results
/// frame, with a finger kept on a rock (the game starts in its touch layout).
void BM_DefaultRun(benchmark::State& state) {
    useTempFolders();
    pf::Random::seed(11);
    pf::Engine engine;
    pf::HeadlessDriver driver(engine);
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(1.5);
    TheAnvil::collTime = 0.04f;  // what the anvil sets when it starts
    pf::Scene& s = engine.scene();
    SetRockScreen* controller = s.find("SetRockScreen")->getComponent<SetRockScreen>();
    TimeIsUpFrame* frame = s.findAny("TimeIsUpFrameControl")->getComponent<TimeIsUpFrame>();
    driver.setScript([&s](pf::HeadlessDriver& d, long long) {
        pf::Camera* cam = pf::Camera::main();
        pf::SceneObject* rock = cam ? s.findWithTag("Rock") : nullptr;
        if (!rock) return;
        const pf::Vec3 at = cam->worldToScreen(rock->worldPosition());
        d.holdTouch(0, {at.x, at.y});
    });
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    bool first = true;
    for (auto _ : state) {
        const double g0 = pf::Time::timePrecise();
        const auto t0 = Clock::now();
        const double c0 = threadCpuSeconds();
        if (first) {
            controller->SetUiStuff();
            controller->Delvmoor_MainMenu();
            first = false;
        } else {
            controller->BackToUpgradesOrKeepMining(false);
        }
        // The results frame of this run: the ore is counted and the buttons are back.
        driver.runUntil([] { return !SetRockScreen::oresPopedUp; }, 5.0);
        const bool done = driver.runUntil(
            [&] { return SetRockScreen::oresPopedUp && frame->upgradeButton->activeInHierarchy(); }, 60.0);
        const auto t1 = Clock::now();
        cpuSeconds += threadCpuSeconds() - c0;
        if (!done) state.SkipWithError("the run never reached its results frame");
        gameSeconds += pf::Time::timePrecise() - g0;
        wallSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    driver.setScript({});
    const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_s_per_wall_s"] = speed;
    state.counters["game_s_per_cpu_s"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
    const double n = static_cast<double>(state.iterations());
    std::printf("default run, button to results frame: %.1f game s in %.1f wall ms: %.0f game seconds per wall "
                "second, %.0f per CPU second (mean of %.0f runs)\n",
                gameSeconds / n, 1000.0 * wallSeconds / n, speed, cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0.0, n);
}
BENCHMARK(BM_DefaultRun)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PeakFrame(benchmark::State& state) {
    PeakField field;
    std::vector<double> frameUs, stepUs;
    frameUs.reserve(6000);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        field.topUp();
        field.engine.frame(kFrame);
        const auto t1 = Clock::now();
        frameUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const int livePopUps = MineMaterialMechanics::totalTextsOnScreen;
    const int liveDynamite = SpawnProjectiles::totalDynamitesOnScreen;
    const int liveBeams = SpawnProjectiles::totalBeamsOnScreen;
    // The bare physics step of the same bodies, measured in the same state.
    for (int i = 0; i < 2000; ++i) {
        const auto t0 = Clock::now();
        field.engine.physicsStepOnly();
        const auto t1 = Clock::now();
        stepUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double frame = median(frameUs);
    const double step = median(stepUs);
    state.counters["frame_us"] = frame;
    state.counters["physics_step_us"] = step;
    state.counters["ratio"] = step > 0 ? frame / step : 0;
    std::printf("peak frame (450 rocks, %d pop-ups, %d dynamite, %d beams, plasma balls): median %.1f us over %zu "
                "frames\n",
                livePopUps, liveDynamite, liveBeams, frame, frameUs.size());
    std::printf("bare physics step of the same bodies: median %.1f us; frame / step = %.2f\n", step,
                step > 0 ? frame / step : 0.0);
}
BENCHMARK(BM_PeakFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
