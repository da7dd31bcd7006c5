#include "platform/sdl/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/audio/AudioModule.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/CursorImage.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"

namespace pf::sdl {

namespace {

struct PendingMode {
    Resolution res;
    bool full = false;
};

/// The window and its renderer, closed in reverse order.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

/// The size the window opens with: what the game holds, else the stored display settings.
void chooseStartMode() {
    Resolution res = Application::resolution();
    bool full = Application::fullScreen();
    if (Settings::hasKey("ScreenWidth") && Settings::hasKey("ScreenHeight")) {
        int w = Settings::getInt("ScreenWidth"), h = Settings::getInt("ScreenHeight");
        if (w >= 320 && h >= 200 && w <= 16384 && h <= 16384) res = {w, h};
    }
    if (Settings::hasKey("SaveFullScreen")) full = Settings::getInt("SaveFullScreen") == 0;
    Application::setResolution(res.width, res.height, full);
}

/// Whether the renderer is OpenGL emulated on the processor.
bool openGlOnTheProcessor(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* what = getString ? getString(kGlRenderer) : nullptr;
    if (!what) return false;
    const std::string gl = reinterpret_cast<const char*>(what);
    for (const char* emulated : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (gl.find(emulated) != std::string::npos) return true;
    return false;
}

}  // namespace

bool hasGraphicsDevice(const std::string& devices) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(devices + "/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    // A vendor's own driver makes its device nodes beside them.
    return std::filesystem::exists(devices + "/nvidia0", ec) || std::filesystem::exists(devices + "/nvidiactl", ec);
}

RendererStart chooseRendererStart(const std::string& videoDriver, const std::string& asked, bool graphicsDevice) {
    if (asked == "software") return RendererStart::Software;
    // Without a display only the software renderer exists; asking for more fails.
    if (videoDriver == "dummy" || videoDriver == "offscreen") return RendererStart::Software;
    if (!asked.empty()) return RendererStart::Asked;
    // No graphics device: OpenGL could only be emulated on the processor, and
    // loading its driver to find that out costs a quarter of a second, tens
    // of megabytes and a few dozen threads.
    return graphicsDevice ? RendererStart::SystemFirst : RendererStart::Software;
}

SDL_Renderer* createWindowRenderer(SDL_Window* w) {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string asked = wanted ? wanted : "";
    const RendererStart start = chooseRendererStart(driver, asked, hasGraphicsDevice("/dev"));
    if (start != RendererStart::Software)
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0)) {
            // OpenGL emulated on the processor (a virtual machine, a graphics
            // card without its driver) rasterises our pictures several times
            // slower than we blend them ourselves: such a machine draws with
            // the software renderer. A renderer asked for by name is kept.
            if (start == RendererStart::Asked || !openGlOnTheProcessor(r)) return r;
            Log::info("OpenGL runs on the processor here; drawing with the software renderer");
            SDL_DestroyRenderer(r);
        }
    // Software drawing goes to the window directly; presenting it through an
    // OpenGL texture costs more than the drawing when OpenGL is emulated.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

namespace {

ScreenMap screenMapOf(SDL_Window* w, SDL_Renderer* r) { return sdl::screenMapOf(w, r, Application::resolution()); }

void applyMode(SDL_Window* w, SDL_Renderer* r, const PendingMode& mode) {
    if (mode.full) {
        // At the display's size first, as a new full-screen window is made.
        const Resolution display = Application::desktopResolution();
        SDL_SetWindowSize(w, display.width, display.height);
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(w, 0);
        SDL_SetWindowSize(w, mode.res.width, mode.res.height);
    }
    // The game keeps its chosen resolution; in full screen it is scaled to the
    // display with bars where the shapes differ.
    SDL_RenderSetLogicalSize(r, mode.res.width, mode.res.height);
}

bool saveScreenshot(SDL_Renderer* r, const std::string& path) {
    Resolution res = Application::resolution();
    // Read the whole output, not only the letterboxed game area.
    SDL_RenderSetLogicalSize(r, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) == 0;
    SDL_RenderSetLogicalSize(r, res.width, res.height);
    if (!ok) {
        Log::error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;  // the window is opaque
    if (!writePng(path, img)) return false;
    Log::info("Screenshot written to " + path);
    return true;
}

/// The process's resident size in MiB (0 where it cannot be read).
double residentMiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long total = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &total, &resident) == 2;
    std::fclose(f);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double percentile(std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    std::size_t i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

void logDrawTimes(std::vector<double> ms, std::vector<double> intervals, const DrawStats& last) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::sort(intervals.begin(), intervals.end());
    char line[320];
    std::snprintf(line, sizeof line,
                  "Drawing and presenting: %zu frames, median %.2f ms, 90th percentile %.2f ms; last frame %d sprites, %d particles, "
                  "%d images, %d text pieces, %d draw calls",
                  ms.size(), percentile(ms, 0.5), percentile(ms, 0.9), last.sprites, last.particles, last.images,
                  last.textRuns, last.drawCalls);
    Log::info(line);
    if (intervals.empty()) return;
    std::snprintf(line, sizeof line, "Frame pacing: %zu intervals between presents, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms",
                  intervals.size(), percentile(intervals, 0.5), percentile(intervals, 0.99), intervals.back());
    Log::info(line);
}

}  // namespace

int runWindow(Engine& engine, const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "delvmoor: cannot open a window (%s); try --headless --seconds N\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The frame's own thread keeps its beat ahead of ordinary programs where allowed.
    FramePacer::raiseThisThread();
    // The first click into the window counts (a run is played with clicks).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game plays in its touch layout: a held left button is also a finger,
    // so a mouse can steer the hand (real fingers still come as touches).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");

    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0)
        Application::setDesktopResolution({desktop.w, desktop.h});
    chooseStartMode();
    // The scene is created before the window, so the window opens in the mode
    // the game's display settings choose at creation (switching a fresh window
    // to full screen leaves some renderers drawing into the old size).
    if (!engine.started()) engine.start();
    Resolution res = Application::resolution();
    bool full = Application::fullScreen();

    int exitCode = 0;
    {
        // The mixer lives in the engine's audio module; the device thread only
        // renders it. The device opens while the window does.
        AudioMixer& mixer = AudioModule::install(engine).mixer();
        AudioDevice audio;
        audio.openInBackground([&mixer](float* out, int frames, int rate) { mixer.render(out, frames, rate); });
        Window win;
        Uint32 flags = SDL_WINDOW_RESIZABLE | (full ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
        // A full-screen window is made at the display's size from the start: some
        // renderers keep drawing into the size a window was created with.
        const Resolution display = Application::desktopResolution();
        win.window = SDL_CreateWindow("Delvmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      full ? display.width : res.width, full ? display.height : res.height, flags);
        if (win.window) win.renderer = createWindowRenderer(win.window);
        if (!win.window || !win.renderer) {
            std::fprintf(stderr, "delvmoor: cannot open a window (%s); try --headless --seconds N\n", SDL_GetError());
            audio.close();
            SDL_Quit();
            return 1;
        }
            SDL_RenderSetLogicalSize(win.renderer, res.width, res.height);
        SDL_SetWindowMinimumSize(win.window, 320, 200);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(win.renderer, &info) == 0)
            Log::info(std::string("Window ") + std::to_string(res.width) + "x" + std::to_string(res.height) + " on the " +
                      SDL_GetCurrentVideoDriver() + " video driver, " + info.name + " renderer");

        // The game changes the mode from its display settings; apply it between frames.
        std::optional<PendingMode> pending;
        bool followingWindow = false;
        Application::setResolutionListener([&](Resolution r, bool f) {
            if (!followingWindow) pending = PendingMode{r, f};
        });


            Painter painter(win.renderer);
        // The software renderer's tinted copies are slow: blend pictures ourselves.
        painter.drawIntoPixels(win.window);
        SceneDrawer drawer(painter);
        InputMapper mapper;
        FramePacer pacer;
        CursorImage cursor;

        if (!engine.started()) engine.start();
        std::vector<double> drawTimes, presentIntervals;
        std::optional<std::chrono::steady_clock::time_point> lastPresent;
        bool closed = false;
        while (!closed) {
            double real = pacer.waitNextFrame(Application::targetFrameRate());

            InputState& in = Input::state();
            in.beginFrame();
            ScreenMap map = screenMapOf(win.window, win.renderer);
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: closed = true; break;
                    case SDL_APP_WILLENTERBACKGROUND: engine.pause(true); break;
                    case SDL_APP_DIDENTERFOREGROUND: engine.pause(false); break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.pause(true);
                        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.pause(false);
                        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !Application::fullScreen()) {
                            // A window resized by the player: the game's screen follows it.
                            int w = e.window.data1, h = e.window.data2;
                            if (w > 0 && h > 0 && !(Resolution{w, h} == Application::resolution())) {
                                followingWindow = true;
                                Application::setResolution(w, h, false);
                                followingWindow = false;
                                SDL_RenderSetLogicalSize(win.renderer, w, h);
                            }
                            map = screenMapOf(win.window, win.renderer);
                        }
                        break;
                    default: mapper.apply(e, in, map); break;
                }
            }
            if (closed) break;

            engine.frame(FramePacer::engineDelta(real));
            if (engine.quitRequested()) break;
            if (pending) {
                applyMode(win.window, win.renderer, *pending);
                pending.reset();
            }

            cursor.update();
            auto drawStart = std::chrono::steady_clock::now();
            for (auto& m : engine.modules()) m->draw();
            drawer.draw(engine, screenMapOf(win.window, win.renderer));
            painter.flush();

            bool timeUp = options.seconds >= 0 && engine.clock().time >= options.seconds - kTimeEpsilon;
            if (timeUp && !options.screenshot.empty()) {
                if (!saveScreenshot(win.renderer, options.screenshot)) exitCode = 1;
                break;
            }
            const auto drawn = std::chrono::steady_clock::now();
            pacer.waitToPresent();
            const auto presentStart = std::chrono::steady_clock::now();
            SDL_RenderPresent(win.renderer);
            // Renderers queue their work until the present, so the cost is measured up to its end.
            auto presented = std::chrono::steady_clock::now();
            if (drawTimes.size() < 100000) {
                drawTimes.push_back(std::chrono::duration<double, std::milli>((drawn - drawStart) + (presented - presentStart)).count());
                if (lastPresent)
                    presentIntervals.push_back(std::chrono::duration<double, std::milli>(presented - *lastPresent).count());
            }
            if (!lastPresent) {
                char line[96];
                std::snprintf(line, sizeof line, "First frame shown; resident size %.1f MiB", residentMiB());
                Log::info(line);
                audio.finishOpen();
            }
            lastPresent = presented;
            if (timeUp) break;
        }

        logDrawTimes(drawTimes, presentIntervals, drawer.lastStats());
        if (options.report) {
            options.report->drawMs = std::move(drawTimes);
            options.report->presentIntervalMs = std::move(presentIntervals);
        }
        // The save on quit runs before the window goes.
        if (options.quitWhenDone) engine.quit();
        Application::setResolutionListener({});
        audio.close();
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace pf::sdl
