#pragma once
// Runs the engine in an SDL window: input, frame pacing, drawing, the audio
// device, full screen, and an optional screenshot.
#include <string>

namespace pf {
class Engine;
}

namespace pf::sdl {

struct WindowOptions {
    /// Stop after this many seconds of game time (negative: run until closed).
    double seconds = -1;
    /// With seconds: write a PNG of the window to this file, then stop.
    std::string screenshot;
};

/// Opens the window, runs frames until the player closes it (or the game
/// quits, or the time is up), delivers the quit to the game and returns the
/// process exit code.
int runWindow(Engine& engine, const WindowOptions& options);

}  // namespace pf::sdl
