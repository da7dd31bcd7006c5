#include "platform/sdl/PixelWorkers.h"

#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace pf::sdl {

namespace {
/// The longest a thread sleeps before it looks again by itself, should a
/// wake-up go missing.
constexpr std::chrono::milliseconds kWorkerNap{50};
constexpr std::chrono::microseconds kCallerNap{200};
}  // namespace

int PixelWorkers::defaultThreads() {
    // DELVMOOR_DRAW_THREADS=1 blends on the drawing thread alone (for measurements).
    if (const char* forced = std::getenv("DELVMOOR_DRAW_THREADS")) {
        const int n = std::atoi(forced);
        if (n >= 1) return std::min(n, 16);
    }
    // Leave the other cores to the game's own thread, the audio and the system.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

PixelWorkers& PixelWorkers::shared() {
    static PixelWorkers workers(defaultThreads(), true);
    return workers;
}

PixelWorkers::PixelWorkers(int threads, bool raisePriority) : raisePriority_(raisePriority) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PixelWorkers::~PixelWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

int PixelWorkers::takeBands(std::uint32_t generation) {
    int done = 0;
    std::uint64_t c = claim_.load();
    for (;;) {
        if (static_cast<std::uint32_t>(c >> 32) != generation) return done;
        const int i = static_cast<int>(static_cast<std::uint32_t>(c));
        if (i >= bands_.load()) return done;
        if (!claim_.compare_exchange_weak(c, c + 1)) continue;
        (*job_)(i);
        ++done;
        if (finished_.fetch_add(1) + 1 == bands_.load()) {
            std::lock_guard<std::mutex> lock(mutex_);
            done_.notify_one();
        }
        c = claim_.load();
    }
}

void PixelWorkers::run(int bands, const std::function<void(int)>& band) {
    if (bands <= 0) return;
    if (workers_.empty() || bands == 1) {
        for (int i = 0; i < bands; ++i) band(i);
        return;
    }
    std::uint32_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &band;
        bands_ = bands;
        finished_.store(0);
        generation = ++generation_;
        claim_.store(static_cast<std::uint64_t>(generation) << 32);
    }
    wake_.notify_all();
    takeBands(generation);
    // What is left are bands workers have taken and are still blending.
    std::unique_lock<std::mutex> lock(mutex_);
    while (finished_.load() < bands) done_.wait_for(lock, kCallerNap);
    job_ = nullptr;
}

void PixelWorkers::work() {
    // Blending is part of the frame: it keeps the frame's priority.
    if (raisePriority_) FramePacer::raiseThisThread();
    std::uint32_t seen = 0;
    for (;;) {
        std::uint32_t generation = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait_for(lock, kWorkerNap, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            if (generation_ == seen) continue;
            generation = seen = generation_;
        }
        // The job may be over already (the caller took every band): then
        // nothing is taken, and the job's bands are never touched.
        byWorkers_ += takeBands(generation);
    }
}

}  // namespace pf::sdl
