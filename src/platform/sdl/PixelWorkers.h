#pragma once
// A few threads that blend one frame's pictures together: the output is cut
// into bands of rows, and every band runs the frame's whole list of pictures
// in order, clipped to its rows. Bands never share a pixel, so the result is
// the same as blending on one thread, pixel for pixel.
#include <atomic>
#include <condition_variable>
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

    explicit PixelWorkers(int threads);
    ~PixelWorkers();
    PixelWorkers(const PixelWorkers&) = delete;
    PixelWorkers& operator=(const PixelWorkers&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    /// Calls band(i) for i in 0..bands-1, spread over the threads (the caller
    /// works too), and returns when every band is done. One call at a time.
    void run(int bands, const std::function<void(int)>& band);

private:
    void work();
    void takeBands();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    long long generation_ = 0;
    int bands_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;  ///< workers still in the current job
    bool stop_ = false;
};

}  // namespace pf::sdl
