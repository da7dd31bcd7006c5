#include "platform/sdl/PixelWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Every band of every job runs exactly once and the job is over when run()
// returns, whatever the threads do: jobs one after another with bands of
// uneven length, fewer and many more bands than threads, and workers that are
// still asleep when the caller has done every band itself.
TEST(PixelWorkersTest, EveryBandOfEveryJobRunsOnceBeforeRunReturns) {
    struct Case {
        int threads, bands, jobs;
        bool slowBands;
    } cases[] = {
        {2, 2, 300, false}, {3, 7, 300, true}, {5, 64, 200, false}, {5, 3, 300, true}, {8, 2, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.threads << " threads, " << c.bands << " bands");
        pf::sdl::PixelWorkers workers(c.threads);
        ASSERT_EQ(workers.threads(), c.threads);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.bands));
        for (int job = 0; job < c.jobs; ++job) {
            for (auto& r : runs) r.store(0);
            workers.run(c.bands, [&](int i) {
                if (c.slowBands && i % 3 == job % 3) std::this_thread::sleep_for(std::chrono::microseconds(200));
                runs[static_cast<std::size_t>(i)].fetch_add(1);
            });
            for (int i = 0; i < c.bands; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "job " << job << " band " << i;
        }
    }
}

}  // namespace
