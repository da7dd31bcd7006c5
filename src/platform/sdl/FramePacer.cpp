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

void FramePacer::advance(Clock::time_point now) {
    // Keep the beat; after falling far behind, start counting again from now.
    presentAt_ += period_;
    if (presentAt_ < now - period_) presentAt_ = now + period_;
}

double FramePacer::waitNextFrame(int targetFps) {
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodFor(targetFps)));
    Clock::time_point now = Clock::now();
    if (first_) {
        first_ = false;
        last_ = workStart_ = now;
        presentAt_ = now + period_;
        return periodFor(targetFps);
    }
    if (presentWaited_) {
        // The lead has room to spare, so a plain sleep does here.
        const Clock::time_point start = presentAt_ - lead_;
        if (now < start) {
            std::this_thread::sleep_until(start);
            now = Clock::now();
        }
    } else {
        // Nobody waits for the present: the frame starts on the beat.
        if (now < presentAt_) {
            waitUntil(presentAt_);
            now = Clock::now();
        }
        advance(now);
    }
    presentWaited_ = false;
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = workStart_ = now;
    return dt;
}

void FramePacer::waitToPresent() {
    const Clock::time_point done = Clock::now();
    work_[workAt_++ % work_.size()] = done - workStart_;
    // Start the next frames early enough for the longest recent work, but
    // never a whole period ahead (a frame that long is late whatever we do).
    lead_ = std::min(*std::max_element(work_.begin(), work_.end()) + kWorkMargin + kSpinMargin,
                     period_ - std::chrono::duration_cast<Clock::duration>(kSpinMargin));
    if (done < presentAt_) waitUntil(presentAt_);
    advance(Clock::now());
    presentWaited_ = true;
}

}  // namespace pf::sdl
