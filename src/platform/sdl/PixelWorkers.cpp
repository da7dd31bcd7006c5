#include "platform/sdl/PixelWorkers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pf::sdl {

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
    static PixelWorkers workers(defaultThreads());
    return workers;
}

PixelWorkers::PixelWorkers(int threads) {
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

void PixelWorkers::takeBands() {
    for (int i = next_.fetch_add(1); i < bands_; i = next_.fetch_add(1)) (*job_)(i);
}

void PixelWorkers::run(int bands, const std::function<void(int)>& band) {
    if (bands <= 0) return;
    if (workers_.empty() || bands == 1) {
        for (int i = 0; i < bands; ++i) band(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &band;
        bands_ = bands;
        next_.store(0);
        busy_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    takeBands();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void PixelWorkers::work() {
    long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
        }
        takeBands();
        std::lock_guard<std::mutex> lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace pf::sdl
