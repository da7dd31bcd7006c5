#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace pf::sdl {

double FramePacer::periodFor(int fps) { return 1.0 / (fps >= 1 ? static_cast<double>(fps) : 60.0); }

float FramePacer::engineDelta(double s) { return static_cast<float>(std::clamp(s, 0.0, 0.1)); }

bool FramePacer::raiseThisThread() {
#ifdef __linux__
    // A nice value is a thread's own on Linux; lowering it below 0 needs the
    // right to (a user without it keeps the ordinary priority).
    constexpr int kNice = -5;
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    if (getpriority(PRIO_PROCESS, tid) <= kNice) return true;
    return setpriority(PRIO_PROCESS, tid, kNice) == 0;
#else
    return false;
#endif
}

void FramePacer::waitUntil(Clock::time_point due) {
    // Never longer than a few frames, whatever was asked: a frame that
    // waits longer is late anyway, and a window must not stand still.
    const Clock::time_point start = Clock::now();
    due = std::min(due, start + std::chrono::duration_cast<Clock::duration>(kLongestWait));
    const Clock::time_point wake = due - kSpinMargin;
    // Short sleeps one after another: each ends by itself even if the
    // system lets one run long, and the deadline is looked at again.
    for (Clock::time_point now = start; now < wake; now = Clock::now())
        std::this_thread::sleep_for(std::min<Clock::duration>(wake - now, std::chrono::milliseconds(4)));
    while (Clock::now() < due) std::this_thread::yield();
}

void FramePacer::advance(Clock::time_point now) {
    // Keep the beat; after falling far behind, start counting again from now.
    presentAt_ += period_;
    if (presentAt_ < now - period_ || presentAt_ > now + 2 * period_) presentAt_ = now + period_;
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
            waitUntil(start);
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
