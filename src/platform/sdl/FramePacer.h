#pragma once
// Frame pacing to the application's target frame rate, and the frame time
// handed to the engine.
//
// Frames are presented on a steady beat: the loop calls waitNextFrame(),
// does the frame's work (input, game, drawing), then waitToPresent() and
// presents. The work starts as long before the present as recent frames took,
// so a frame that takes longer than the one before still shows on the beat.
// A loop that never calls waitToPresent() starts each frame on the beat.
#include <array>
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

    /// Sleeps until the next frame's work is due and returns the seconds
    /// since the previous call.
    double waitNextFrame(int targetFps);
    /// After the frame's work: sleeps until its present is due.
    void waitToPresent();
    /// How long before its present a frame's work starts.
    Clock::duration lead() const { return lead_; }

    /// Returns at `due` or just after it, never before. A plain sleep wakes
    /// up to a few milliseconds late on a busy machine (a frame missed at
    /// 60 fps), so it sleeps to shortly before and yields the rest.
    static void waitUntil(Clock::time_point due);
    /// Gives the calling thread a somewhat higher priority than ordinary
    /// programs' where the system allows it (a frame's threads then keep
    /// their beat when other programs keep every core busy). Whether it did.
    static bool raiseThisThread();
    /// The longest any wait lasts, whatever its deadline (a frame at the
    /// slowest rate, 1 fps, and a little).
    static constexpr std::chrono::milliseconds kLongestWait{1100};
    /// How long before the deadline the sleep ends.
    static constexpr std::chrono::microseconds kSpinMargin{1000};
    /// Room left over the longest recent frame's work (and over a sleep that wakes late).
    static constexpr std::chrono::microseconds kWorkMargin{1500};

private:
    /// The next present a period on; after falling far behind, a period from now.
    void advance(Clock::time_point now);

    Clock::time_point last_ = Clock::now();
    Clock::time_point presentAt_ = last_;
    Clock::time_point workStart_ = last_;
    Clock::duration period_{};
    Clock::duration lead_{};
    /// The work of the last frames (the lead covers the longest of them).
    std::array<Clock::duration, 60> work_{};
    std::size_t workAt_ = 0;
    bool presentWaited_ = false;
    bool first_ = true;
};

}  // namespace pf::sdl
