#pragma once
// Frame pacing to the application's target frame rate, and the frame time
// handed to the engine.
#include <chrono>

namespace pf::sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Seconds per frame for a target rate; -1 or any rate below 1 means 60.
    static double periodFor(int targetFps);
    /// A measured frame time as the engine gets it: never negative, and at
    /// most 0.1 s so a stall (dragging the window, a breakpoint) does not
    /// turn into a burst of physics steps.
    static float engineDelta(double measuredSeconds);

    /// Sleeps until the next frame is due and returns the seconds since the
    /// previous call.
    double waitNextFrame(int targetFps);

    /// Returns at `due` or just after it, never before. A plain sleep wakes
    /// up to a few milliseconds late on a busy machine (a frame missed at
    /// 60 fps), so it sleeps to shortly before and yields the rest.
    static void waitUntil(Clock::time_point due);
    /// How long before the deadline the sleep ends.
    static constexpr std::chrono::microseconds kSpinMargin{1500};

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
    bool first_ = true;
};

}  // namespace pf::sdl
