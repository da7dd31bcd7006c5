#pragma once
// A few threads that blend one frame's pictures together: the output is cut
// into bands of rows, and every band runs the frame's whole list of pictures
// in order, clipped to its rows. Bands never share a pixel, so the result is
// the same as blending on one thread, pixel for pixel.
//
// The caller takes bands too, and a job ends when all its bands are done,
// whoever did them: a worker that wakes late (or misses its wake-up, which a
// condition variable can do on a busy machine) only helps less. Nothing ever
// waits for a particular thread, so a frame cannot hang on one.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pf::sdl {

class PixelWorkers {
public:
    /// The workers every painter shares; started at the first use.
    static PixelWorkers& shared();
    /// How many threads blend by default on this machine (the caller's one included).
    static int defaultThreads();

    /// `raisePriority`: the workers run at the frame's priority (FramePacer::raiseThisThread).
    explicit PixelWorkers(int threads, bool raisePriority = false);
    ~PixelWorkers();
    PixelWorkers(const PixelWorkers&) = delete;
    PixelWorkers& operator=(const PixelWorkers&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    /// Calls band(i) for i in 0..bands-1, spread over the threads (the caller
    /// works too), and returns when every band is done. One call at a time.
    void run(int bands, const std::function<void(int)>& band);
    /// Bands done by the workers rather than the caller, so far (for tests).
    long long bandsByWorkers() const { return byWorkers_.load(); }

private:
    void work();
    /// Takes and does bands of job `generation` while there are any; how many it did.
    int takeBands(std::uint32_t generation);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<int> bands_{0};
    /// The job's generation (high half) and its next band (low half): a band
    /// is taken only for the job it belongs to.
    std::atomic<std::uint64_t> claim_{0};
    std::atomic<int> finished_{0};  ///< bands of the job done
    std::uint32_t generation_ = 0;
    std::atomic<long long> byWorkers_{0};
    bool stop_ = false;
    bool raisePriority_ = false;
};

}  // namespace pf::sdl
