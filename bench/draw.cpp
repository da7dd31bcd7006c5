// Drawing figures in a real window at 1280 x 720 (run it under a virtual X
// server: xvfb-run -a -s "-screen 0 1600x900x24" build/rel/bench_draw), with
// the software renderer and with the OpenGL renderer:
//   - an empty frame (cleared and presented: the floor of a renderer),
//   - the normal run field (a default run with a finger on the rocks), also
//     in a 1600 x 900 window that shows the screen scaled,
//   - the busiest run field (450 rocks, about 430 ore pop-ups in flight,
//     35 dynamite, beams, plasma balls and the particles of breaking rocks),
//     (also blended on one thread and on the game's default number of threads),
//   - the fully revealed upgrade tree of the game (146 nodes, 198 connectors,
//     8 frames, a tooltip),
// each the median of many frames from the start of drawing to the end of the
// present, with the draw calls of a frame; and the frame pacing of the game in
// its window over 20 s (the interval between presents), also with a busy
// process per core beside it (ended after the measurement, and by itself
// after a minute in any case).
//
// Each figure is measured in a child process of its own, so every scene
// starts from a new game. DELVMOOR_DRAW_SHOTS=folder writes a picture of the
// last frame of each scene there.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <csignal>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PixelWorkers.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/WindowRunner.h"
#include "scene/GameScene.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 600;

/// What a child process sends back.
struct Figures {
    double medianMs = 0, p90Ms = 0, p99Ms = 0;
    double drawMs = 0, presentMs = 0;  ///< medians of the two halves
    /// Median CPU time of a frame: of this thread (the software renderer and
    /// our own blending run on it), and of the whole process (with the
    /// threads of an OpenGL renderer that runs on the CPU). On a shared,
    /// busy machine these say more than the wall clock.
    double threadCpuMs = 0, processCpuMs = 0;
    double frames = 0;
    double drawCalls = 0;  ///< median per frame
    double blits = 0;      ///< pictures blended into pixels, median per frame
    double sprites = 0, particles = 0, images = 0, texts = 0;  ///< last frame
    double longIntervals = 0;  ///< frame pacing: intervals over 18 ms
    double drawP99Ms = 0;      ///< frame pacing: drawing and presenting, 99th percentile
    double ok = 0;
};

double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return 1e3 * static_cast<double>(ts.tv_sec) + 1e-6 * static_cast<double>(ts.tv_nsec);
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

void useTempFolders() {
    char tmpl[] = "/tmp/delvmoor-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) dir = "/tmp";
    setenv("DELVMOOR_DATA_DIR", (std::string(dir) + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (std::string(dir) + "/config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Log::setQuiet(true);
}

/// Runs `measure` in a child process and returns what it reported.
Figures isolated(const std::function<Figures()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        useTempFolders();
        Figures f = measure();
        ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == static_cast<ssize_t>(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    ssize_t got = pid > 0 ? read(fds[0], &f, sizeof f) : 0;
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (got != static_cast<ssize_t>(sizeof f)) f = {};
    return f;
}

/// A window with the named renderer ("software" or "opengl"), as the game opens it.
struct DrawWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;

    /// A window of windowWidth x windowHeight shows the 1280 x 720 screen scaled.
    DrawWindow(const char* driver, int windowWidth, int windowHeight) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
        window = SDL_CreateWindow("Delvmoor bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                  windowHeight, 0);
        if (window) renderer = pf::sdl::createWindowRenderer(window);
        if (renderer) {
            SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(renderer, &info) == 0) rendererName = info.name;
        }
    }
    ~DrawWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void savePicture(SDL_Renderer* r, const std::string& name) {
    const char* dir = std::getenv("DELVMOOR_DRAW_SHOTS");
    if (!dir || !*dir) return;
    pf::sdl::RgbaImage img;
    SDL_RenderSetLogicalSize(r, 0, 0);  // the whole output
    SDL_GetRendererOutputSize(r, &img.width, &img.height);
    img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
    const bool read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), img.width * 4) == 0;
    SDL_RenderSetLogicalSize(r, kWidth, kHeight);
    if (!read) return;
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    pf::sdl::writePng(std::string(dir) + "/" + name + ".png", img);
}

/// Draws `frames` frames of the engine's scene in the window, stepping the
/// game between them (untimed), and times drawing plus presenting.
Figures drawFrames(const char* driver, const std::string& shotName, pf::Engine& engine, pf::HeadlessDriver& headless,
                   const std::function<void()>& beforeStep, int windowWidth = kWidth, int windowHeight = kHeight,
                   int threads = 0) {
    DrawWindow win(driver, windowWidth, windowHeight);
    if (!win.renderer || win.rendererName != driver) {
        std::fprintf(stderr, "bench_draw: no %s renderer here (%s)\n", driver, SDL_GetError());
        return {};
    }
    pf::sdl::Painter painter(win.renderer);
    painter.drawIntoPixels(win.window);  // as the game's window does
    painter.setPixelThreads(threads);
    pf::sdl::SceneDrawer drawer(painter);
    pf::sdl::ScreenMap map;
    map.screenWidth = map.windowWidth = kWidth;
    map.screenHeight = map.windowHeight = kHeight;
    std::vector<double> ms, calls, blits, drawMs, presentMs, threadCpu, processCpu;
    for (int i = 0; i < kFrames + 30; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (beforeStep) beforeStep();
        headless.step();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        for (auto& m : engine.modules()) m->draw();
        drawer.draw(engine, map);
        painter.flush();
        if (i == kFrames + 29) savePicture(win.renderer, shotName + "-" + driver);
        const auto tDrawn = std::chrono::steady_clock::now();
        SDL_RenderPresent(win.renderer);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = cpuMs(CLOCK_THREAD_CPUTIME_ID), p1 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (i < 30) continue;  // the first frames fill the caches
        threadCpu.push_back(c1 - c0);
        processCpu.push_back(p1 - p0);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        drawMs.push_back(std::chrono::duration<double, std::milli>(tDrawn - t0).count());
        presentMs.push_back(std::chrono::duration<double, std::milli>(t1 - tDrawn).count());
        calls.push_back(drawer.lastStats().drawCalls);
        blits.push_back(drawer.lastStats().pixelBlits);
    }
    Figures f;
    f.medianMs = percentile(ms, 0.5);
    f.p90Ms = percentile(ms, 0.9);
    f.p99Ms = percentile(ms, 0.99);
    f.frames = static_cast<double>(ms.size());
    f.drawCalls = percentile(calls, 0.5);
    f.drawMs = percentile(drawMs, 0.5);
    f.threadCpuMs = percentile(threadCpu, 0.5);
    f.processCpuMs = percentile(processCpu, 0.5);
    f.presentMs = percentile(presentMs, 0.5);
    f.blits = percentile(blits, 0.5);
    const pf::sdl::DrawStats& s = drawer.lastStats();
    f.sprites = s.sprites;
    f.particles = s.particles;
    f.images = s.images;
    f.texts = s.textRuns;
    f.ok = 1;
    return f;
}

/// An empty frame: the output cleared and presented, nothing drawn. What a
/// renderer costs before any picture (on an emulated graphics card, most of it).
Figures emptyFrame(const char* driver) {
    DrawWindow win(driver, kWidth, kHeight);
    if (!win.renderer || win.rendererName != driver) return {};
    std::vector<double> ms, processCpu;
    for (int i = 0; i < kFrames + 30; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const auto t0 = std::chrono::steady_clock::now();
        const double p0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        SDL_SetRenderDrawColor(win.renderer, 20, 23, 31, 255);
        SDL_RenderClear(win.renderer);
        SDL_RenderPresent(win.renderer);
        const double p1 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (i < 30) continue;
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        processCpu.push_back(p1 - p0);
    }
    Figures f;
    f.medianMs = percentile(ms, 0.5);
    f.p90Ms = percentile(ms, 0.9);
    f.p99Ms = percentile(ms, 0.99);
    f.presentMs = f.medianMs;
    f.processCpuMs = percentile(processCpu, 0.5);
    f.frames = static_cast<double>(ms.size());
    f.ok = 1;
    return f;
}

/// From the start screen through the hub into a run, as a returning player
/// starts one: Play, then the hub's run button.
void startRun(pf::Engine& engine, pf::HeadlessDriver& driver) {
    driver.start();
    driver.runSeconds(0.5);
    pf::Scene& s = engine.scene();
    Tutorial::pressedOkMiningSession = true;
    if (pf::SceneObject* frame = s.findAny("MiningSessionTutorialFrame")) frame->setActive(false);
    if (pf::SceneObject* m = s.find("MainMenu"))
        if (MainMenu* menu = m->getComponent<MainMenu>()) {
            menu->PlayGame();
            driver.runUntil([] { return !MainMenu::isInTransition; }, 5.0);
        }
    driver.runSeconds(0.5);
    SetRockScreen* controller = s.find("SetRockScreen")->getComponent<SetRockScreen>();
    controller->SetUiStuff();
    controller->Delvmoor_MainMenu();
}

/// The game scene in a run that has started mining, with a finger on the rocks.
struct RunField {
    pf::Engine engine;
    pf::HeadlessDriver driver{engine};
    SetRockScreen* controller = nullptr;

    explicit RunField(int rocks) {
        pf::Random::seed(11);
        pf::Application::setResolution(kWidth, kHeight, false);
        SkillTree::totalRocksToSpawn = rocks;
        scene::buildGameScene(engine);
        controller = engine.scene().find("SetRockScreen")->getComponent<SetRockScreen>();
        startRun(engine, driver);
        driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 10.0);
        pf::Scene& s = engine.scene();
        // A finger sweeping over the rocks, as a player mines.
        driver.setScript([&s](pf::HeadlessDriver& d, long long frame) {
            pf::Camera* cam = pf::Camera::main();
            if (!cam) return;
            const float t = static_cast<float>(frame) / 60.0f;
            const pf::Vec3 at = cam->worldToScreen({3.5f * std::sin(t * 1.3f), 2.0f * std::sin(t * 2.1f) - 0.5f, 0});
            d.holdTouch(0, {at.x, at.y});
            (void)s;
        });
    }
    /// Keeps the run going.
    void keepRunning() { SetRockScreen::timeLeft = 600; }
};

Figures normalField(const char* driver) {
    RunField field(SkillTree::totalRocksToSpawn);
    return drawFrames(driver, "normal-field", field.engine, field.driver, [&] { field.keepRunning(); });
}

/// The normal field in a 1600 x 900 window (a full screen larger than the
/// game's screen): the output is scaled by 1.25.
Figures scaledField(const char* driver) {
    RunField field(SkillTree::totalRocksToSpawn);
    return drawFrames(driver, "scaled-field", field.engine, field.driver, [&] { field.keepRunning(); }, 1600, 900);
}

/// The busiest field a run reaches: rocks at the cap, the pop-up cap, every
/// dynamite and beam the limits allow, plasma balls, and rocks breaking.
struct BusyField : RunField {
    SpawnProjectiles* spawner = nullptr;
    std::vector<pf::SceneObject*> live;
    int popUpCode = 0;

    BusyField() : RunField(450) {
        SkillTree::lightningSize = 1;
        SkillTree::plazmaBallTotalSize = 1;
        SkillTree::plazmaBallTimer = 5;
        SkillTree::explosionSize = 1;
        spawner = engine.scene().findAny("SpawnProjectiles")->getComponent<SpawnProjectiles>();
        for (int i = 0; i < 120; ++i) {
            topUp();
            driver.step();
        }
    }
    pf::SceneObject* someRock() {
        return live[static_cast<std::size_t>(pf::Random::range(0, static_cast<int>(live.size())))];
    }
    void topUp() {
        keepRunning();
        if (SetRockScreen::totalRocksOnScreen < 450) {
            SetRockScreen::tileWaveNumber = pf::Random::range(0, 14);
            controller->SpawnRockCount(450 - SetRockScreen::totalRocksOnScreen);
        }
        ObjectPool* pool = ObjectPool::instance;
        live = engine.scene().findAllWithTag("Rock");
        if (live.empty()) return;
        while (MineMaterialMechanics::totalTextsOnScreen < MineMaterialMechanics::kPopUpCap) {
            pf::SceneObject* p = pool->GetTextFromPool();
            const float code = metalSheet()[static_cast<std::size_t>(popUpCode++ % 3)].popUpScale;
            p->setLocalScale({code, code, 0});
            p->setWorldPosition(someRock()->worldPosition());
        }
        for (int guard = 0; SpawnProjectiles::totalDynamitesOnScreen < 35 && guard < 40; ++guard) {
            RockMechanics::dynamiteHitPos = someRock()->worldPosition().xy();
            spawner->SelectRandomActiveRock(5);
        }
        for (int guard = 0; SpawnProjectiles::totalBeamsOnScreen < 17 && guard < 20; ++guard) {
            RockMechanics::beamHitPos = someRock()->worldPosition().xy();
            spawner->SelectRandomActiveRock(4);
        }
        while (static_cast<int>(pool->QueueOf(ObjectPool::Kind::PlazmaBall).size()) > pool->plazmaBallPoolSize - 4)
            spawner->SelectRandomActiveRock(1);
    }
};

Figures busyField(const char* driver, int threads = 0) {
    BusyField field;
    return drawFrames(driver, "busy-field", field.engine, field.driver, [&] { field.topUp(); }, kWidth, kHeight, threads);
}

/// The game's upgrade tree with everything bought (146 nodes, 198 connectors
/// of which 195 are shown, the final connector, 8 frames), as the hub shows
/// it at the zoom that shows the whole tree, with a node's tooltip open.
Figures treeScreen(const char* driver) {
    pf::Application::setResolution(kWidth, kHeight, false);
    pf::Random::seed(4);
    MobileAndTesting::desktopRequested = true;
    pf::Engine engine;
    pf::HeadlessDriver headless(engine);
    scene::buildGameScene(engine);
    headless.start();
    headless.runSeconds(0.6);
    SkillTree* tree = engine.scene().findAny("SkillTree")->getComponent<SkillTree>();
    MainMenu* menu = engine.scene().findAny("MainMenu")->getComponent<MainMenu>();
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        *e.purchased = true;
        *e.purchaseCount = e.maxLevel;
    }
    SkillTree::totalSkillTreeUpgradesPurchased = kTreeLevelsTotal;
    SkillTree::hasPressedEndlessOK = true;
    tree->CheckUpgrades();
    Tutorial::pressedOkMiningSession = true;
    if (pf::SceneObject* frame = engine.scene().findAny("MiningSessionTutorialFrame")) frame->setActive(false);
    menu->PlayGame();
    headless.runUntil([] { return MainMenu::isInUpgrades; }, 5);
    headless.runSeconds(1.0);
    if (pf::SceneObject* tip = engine.scene().findAny("skillTreeTooltip")) tip->setActive(true);
    return drawFrames(driver, "tree", engine, headless, {});
}

/// Busy loops on every core, in processes of their own, for at most `seconds`
/// (each ends by itself then, even if this process is gone): the load of
/// other programs competing for the processor.
struct BackgroundLoad {
    std::vector<pid_t> pids;
    BackgroundLoad(int processes, unsigned seconds) {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                alarm(seconds);
                volatile unsigned long long n = 0;
                for (;;) {
                    const unsigned long long next = n + 1;
                    n = next;
                }
            }
            if (pid > 0) pids.push_back(pid);
        }
    }
    ~BackgroundLoad() {
        for (pid_t pid : pids) kill(pid, SIGKILL);
        for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    }
};

int cores() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }

double loadAverage() {
    double l[3] = {};
    return getloadavg(l, 3) > 0 ? l[0] : -1;
}

/// The game in its window for 20 s at its 60 fps target, as a player sees it.
Figures framePacing(const char* driver) {
    pf::Random::seed(4);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
    pf::Engine engine;
    scene::buildGameScene(engine);
    {
        // Into a run; the window goes on from there.
        pf::HeadlessDriver headless(engine);
        startRun(engine, headless);
    }
    pf::sdl::WindowReport report;
    pf::sdl::WindowOptions options;
    options.seconds = 20;
    options.report = &report;
    if (pf::sdl::runWindow(engine, options) != 0 || report.presentIntervalMs.empty()) return {};
    Figures f;
    f.medianMs = percentile(report.presentIntervalMs, 0.5);
    f.p90Ms = percentile(report.presentIntervalMs, 0.9);
    f.p99Ms = percentile(report.presentIntervalMs, 0.99);
    f.frames = static_cast<double>(report.presentIntervalMs.size());
    f.drawMs = percentile(report.drawMs, 0.5);
    f.drawP99Ms = percentile(report.drawMs, 0.99);
    f.longIntervals = static_cast<double>(std::count_if(report.presentIntervalMs.begin(), report.presentIntervalMs.end(),
                                                [](double ms) { return ms > 18.0; }));
    f.ok = 1;
    return f;
}

void report(benchmark::State& state, const char* what, const char* driver, const Figures& f) {
    if (!f.ok) {
        state.SkipWithError("could not measure (no window or no such renderer)");
        return;
    }
    state.counters["median_ms"] = f.medianMs;
    state.counters["p90_ms"] = f.p90Ms;
    state.counters["p99_ms"] = f.p99Ms;
    state.counters["draw_calls"] = f.drawCalls;
    state.counters["pixel_blits"] = f.blits;
    state.counters["thread_cpu_ms"] = f.threadCpuMs;
    state.counters["process_cpu_ms"] = f.processCpuMs;
    std::printf("%s, %s renderer: median %.2f ms (drawing %.2f, present %.2f; CPU %.2f ms this thread, %.2f ms all threads), "
                "90th percentile %.2f ms, 99th %.2f ms over %.0f frames; %.0f draw calls, "
                "%.0f pictures blended into pixels; %.0f sprites, %.0f particles, %.0f images, %.0f text pieces\n",
                what, driver, f.medianMs, f.drawMs, f.presentMs, f.threadCpuMs, f.processCpuMs, f.p90Ms, f.p99Ms, f.frames, f.drawCalls, f.blits, f.sprites, f.particles, f.images,
                f.texts);
}

void BM_NormalField(benchmark::State& state, const char* driver) {
    for (auto _ : state) {
        Figures f = isolated([&] { return normalField(driver); });
        state.SetIterationTime(f.medianMs / 1000.0);
        report(state, "normal run field", driver, f);
    }
}
void BM_ScaledField(benchmark::State& state, const char* driver) {
    for (auto _ : state) {
        Figures f = isolated([&] { return scaledField(driver); });
        state.SetIterationTime(f.medianMs / 1000.0);
        report(state, "normal run field in a 1600 x 900 window (scaled by 1.25)", driver, f);
    }
}
void BM_BusyField(benchmark::State& state, const char* driver) {
    for (auto _ : state) {
        Figures f = isolated([&] { return busyField(driver); });
        state.SetIterationTime(f.medianMs / 1000.0);
        report(state, "busiest run field", driver, f);
    }
}
/// The busiest field blended on one thread and on the game's default number of threads.
void BM_BusyFieldThreads(benchmark::State& state, int threads) {
    for (auto _ : state) {
        const int used = threads > 0 ? threads : pf::sdl::PixelWorkers::defaultThreads();
        Figures f = isolated([&] { return busyField("software", used); });
        state.SetIterationTime(f.medianMs / 1000.0);
        const std::string what = "busiest run field blended on " + std::to_string(used) + " thread" + (used == 1 ? "" : "s");
        report(state, what.c_str(), "software", f);
        std::printf("  (load average %.1f, %d cores)\n", loadAverage(), cores());
    }
}

void BM_Tree(benchmark::State& state, const char* driver) {
    for (auto _ : state) {
        Figures f = isolated([&] { return treeScreen(driver); });
        state.SetIterationTime(f.medianMs / 1000.0);
        report(state, "fully revealed upgrade tree (146 nodes, 195 shown connectors, 8 frames)", driver, f);
    }
}
void BM_EmptyFrame(benchmark::State& state, const char* driver) {
    for (auto _ : state) {
        Figures f = isolated([&] { return emptyFrame(driver); });
        state.SetIterationTime(f.medianMs / 1000.0);
        report(state, "empty frame (cleared and presented)", driver, f);
    }
}
void BM_FramePacing(benchmark::State& state, const char* driver, bool loaded) {
    for (auto _ : state) {
        const double before = loadAverage();
        Figures f;
        {
            // As many busy processes as cores, for the 20 s and the start around them.
            std::optional<BackgroundLoad> load;
            if (loaded) load.emplace(cores(), 60);
            f = isolated([&] { return framePacing(driver); });
        }
        std::printf("frame pacing %s: load average %.1f before, %.1f after, %d cores\n",
                    loaded ? "with a busy process per core beside it" : "as the machine is", before, loadAverage(), cores());
        state.SetIterationTime(f.medianMs / 1000.0);
        if (!f.ok) {
            state.SkipWithError("could not measure (no window or no such renderer)");
            continue;
        }
        state.counters["median_ms"] = f.medianMs;
        state.counters["p99_ms"] = f.p99Ms;
        std::printf("frame pacing in the game's window, %s renderer, 60 fps target: %.0f intervals between presents over "
                    "20 s, median %.2f ms, 90th percentile %.2f ms, 99th percentile %.2f ms, %.0f over 18 ms; drawing and "
                    "presenting a frame: median %.2f ms, 99th percentile %.2f ms\n",
                    driver, f.frames, f.medianMs, f.p90Ms, f.p99Ms, f.longIntervals, f.drawMs, f.drawP99Ms);
    }
}

BENCHMARK_CAPTURE(BM_EmptyFrame, software, "software")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyFrame, opengl, "opengl")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NormalField, software, "software")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NormalField, opengl, "opengl")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaledField, software, "software")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScaledField, opengl, "opengl")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyField, software, "software")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyField, opengl, "opengl")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tree, software, "software")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tree, opengl, "opengl")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFieldThreads, software_1_thread, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFieldThreads, software_all_threads, 0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FramePacing, software, "software", false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FramePacing, software_loaded, "software", true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FramePacing, opengl, "opengl", false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
