#pragma once
// Runs the engine in an SDL window: input, frame pacing, drawing, the audio
// device, full screen, and an optional screenshot.
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace pf {
class Engine;
}

namespace pf::sdl {

/// What a window run measured, for benchmarks.
struct WindowReport {
    /// Per frame: from the start of drawing to the end of the present, ms.
    std::vector<double> drawMs;
    /// Between consecutive presents, ms (the frame pacing the player sees).
    std::vector<double> presentIntervalMs;
};

struct WindowOptions {
    /// Stop after this many seconds of game time (negative: run until closed).
    double seconds = -1;
    /// With seconds: write a PNG of the window to this file, then stop.
    std::string screenshot;
    /// When set, receives the run's measurements.
    WindowReport* report = nullptr;
    /// Deliver the quit to the game when the window closes. A caller that shows
    /// the same game in several short windows (a tour of screenshots) keeps it going.
    bool quitWhenDone = true;
};

/// How the window's renderer is chosen before any is made.
enum class RendererStart {
    Software,     ///< straight away the software renderer (no OpenGL is loaded)
    SystemFirst,  ///< the system's first (usually OpenGL), unless it turns out emulated
    Asked,        ///< the one SDL_RENDER_DRIVER names, kept whatever it is
};
/// From the video driver, the renderer asked for by name (empty: none) and
/// whether the machine has a graphics device at all.
RendererStart chooseRendererStart(const std::string& videoDriver, const std::string& asked, bool graphicsDevice);
/// Whether the device folder (/dev) holds a graphics device OpenGL could run on.
bool hasGraphicsDevice(const std::string& devices);

/// The renderer the game draws a window with: the system's first (usually
/// OpenGL) unless SDL_RENDER_DRIVER names another; the software renderer
/// where nothing else exists or where OpenGL is emulated on the processor
/// (known without loading OpenGL when the machine has no graphics device).
SDL_Renderer* createWindowRenderer(SDL_Window* window);

/// Opens the window, runs frames until the player closes it (or the game
/// quits, or the time is up), delivers the quit to the game and returns the
/// process exit code.
int runWindow(Engine& engine, const WindowOptions& options);

}  // namespace pf::sdl
