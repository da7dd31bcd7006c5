#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace pf::sdl {

double FramePacer::periodFor(int fps) { return 1.0 / (fps >= 1 ? static_cast<double>(fps) : 60.0); }

float FramePacer::engineDelta(double s) { return static_cast<float>(std::clamp(s, 0.0, 0.1)); }

void FramePacer::waitUntil(Clock::time_point due) {
    const Clock::time_point wake = due - kSpinMargin;
    if (Clock::now() < wake) std::this_thread::sleep_until(wake);
    while (Clock::now() < due) std::this_thread::yield();
}

double FramePacer::waitNextFrame(int targetFps) {
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodFor(targetFps)));
    Clock::time_point now = Clock::now();
    if (first_) {
        first_ = false;
        last_ = now;
        due_ = now + period;
        return periodFor(targetFps);
    }
    if (now < due_) {
        waitUntil(due_);
        now = Clock::now();
    }
    // Keep the beat; after falling far behind, start counting again from now.
    due_ += period;
    if (due_ < now - period) due_ = now + period;
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace pf::sdl
