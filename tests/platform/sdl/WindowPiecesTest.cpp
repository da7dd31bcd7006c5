// Frame pacing and the audio device, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowRunner.h"

namespace {

using pf::sdl::FramePacer;

TEST(FramePacerTest, TargetRateAndDefault) {
    struct Case {
        int fps;
        double period;
    } cases[] = {{-1, 1.0 / 60}, {0, 1.0 / 60}, {60, 1.0 / 60}, {30, 1.0 / 30}, {144, 1.0 / 144}, {1, 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::periodFor(c.fps), c.period) << c.fps;
}

TEST(FramePacerTest, EngineDeltaIsClampedAfterStalls) {
    EXPECT_FLOAT_EQ(FramePacer::engineDelta(1.0 / 60), static_cast<float>(1.0 / 60));
    EXPECT_FLOAT_EQ(FramePacer::engineDelta(-0.5), 0.0f);
    EXPECT_FLOAT_EQ(FramePacer::engineDelta(3.0), 0.1f);
}

// A deadline far off (a clock read wrong, a beat reckoned from garbage) never
// stops the window: the wait ends after at most a slow frame's period.
TEST(FramePacerTest, AWaitForAFarDeadlineStillEnds) {
    const auto now = std::chrono::steady_clock::now();
    FramePacer::waitUntil(now + std::chrono::hours(1));
    EXPECT_LT(std::chrono::steady_clock::now(), now + std::chrono::minutes(1));
}

TEST(FramePacerTest, WaitsForTheNextFrame) {
    FramePacer pacer;
    pacer.waitNextFrame(100);
    auto t0 = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += pacer.waitNextFrame(100);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(elapsed, 0.045);  // five frames of 10 ms, less the first one's slack
    EXPECT_NEAR(sum, elapsed, 0.012);
}

// Run alone by ctest (timing.frame_pacer): parallel tests would make any wait late.
TEST(FramePacerTest, DISABLED_WaitUntilNeverReturnsEarlyAndLittleLate) {
    using Clock = FramePacer::Clock;
    using std::chrono::microseconds;
    // Deadlines inside and beyond the final yielding stretch, and one passed already.
    const microseconds ahead[] = {microseconds(-500), microseconds(200), FramePacer::kSpinMargin, microseconds(4000),
                                  microseconds(9000)};
    std::vector<double> lateMs;
    for (int round = 0; round < 4; ++round)
        for (microseconds a : ahead) {
            const Clock::time_point due = Clock::now() + a;
            FramePacer::waitUntil(due);
            const Clock::time_point woke = Clock::now();
            EXPECT_GE(woke, due) << a.count() << " us ahead";
            lateMs.push_back(std::chrono::duration<double, std::milli>(woke - due).count());
        }
    std::sort(lateMs.begin(), lateMs.end());
    // A plain sleep lands well past its deadline often; yielding the last stretch does not.
    EXPECT_LT(lateMs[lateMs.size() / 2], 1.0);
}

// Frames whose work takes 1 ms and 5 ms by turns still show on a steady beat
// once the pacer has seen the longer work: it starts each frame early enough.
// Run alone by ctest (timing.frame_pacer), like the wait test above.
TEST(FramePacerTest, DISABLED_PresentsOnTheBeatWhateverTheWorkTakes) {
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    std::vector<Clock::time_point> presents;
    for (int frame = 0; frame < 40; ++frame) {
        pacer.waitNextFrame(100);
        const auto workEnd = Clock::now() + std::chrono::milliseconds(frame % 2 ? 5 : 1);
        while (Clock::now() < workEnd) {
        }
        pacer.waitToPresent();
        presents.push_back(Clock::now());
    }
    std::vector<double> offBeatMs;
    for (std::size_t i = 6; i < presents.size(); ++i)
        offBeatMs.push_back(std::fabs(std::chrono::duration<double, std::milli>(presents[i] - presents[i - 1]).count() - 10.0));
    std::sort(offBeatMs.begin(), offBeatMs.end());
    EXPECT_LT(offBeatMs[offBeatMs.size() / 2], 0.5);
    EXPECT_GE(pacer.lead(), std::chrono::milliseconds(5));
    EXPECT_LT(pacer.lead(), std::chrono::milliseconds(10));
}

class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() {
        pf::Log::clear();
        pf::Log::setQuiet(true);
    }
    ~AudioDeviceTest() override {
        if (saved_) setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    void useDriver(const char* name) {
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved_ = v;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    std::optional<std::string> saved_;
};

TEST_F(AudioDeviceTest, DummyDeviceCallsTheRenderFunction) {
    useDriver("dummy");
    pf::sdl::AudioDevice dev;
    std::atomic<int> calls{0};
    std::atomic<int> rate{0};
    ASSERT_TRUE(dev.open([&](float* out, int frames, int sampleRate) {
        out[0] = 0.5f;
        out[2 * frames - 1] = -0.5f;
        rate = sampleRate;
        ++calls;
    }));
    for (int i = 0; i < 200 && calls.load() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dev.close();
    EXPECT_GE(calls.load(), 2);
    EXPECT_GT(rate.load(), 8000);
    EXPECT_GT(dev.framesRendered(), 0);
    EXPECT_FALSE(pf::Log::contains("audio", pf::LogLevel::Warning));
}

TEST_F(AudioDeviceTest, MissingDeviceMeansSilenceAndOneWarning) {
    useDriver("no-such-driver");
    pf::sdl::AudioDevice dev;
    EXPECT_FALSE(dev.open([](float*, int, int) {}));
    EXPECT_FALSE(dev.isOpen());
    dev.close();
    int warnings = 0;
    for (const auto& e : pf::Log::entries())
        if (e.level == pf::LogLevel::Warning) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(pf::Log::contains("without sound", pf::LogLevel::Warning));
}

// Opened in the background (while the window opens), the device ends as an
// open does: open with its callback running, or closed with one warning,
// logged when the opening is waited for; closing without waiting is safe.
TEST_F(AudioDeviceTest, OpeningInTheBackgroundEndsAsAnOpenDoes) {
    struct Case {
        const char* driver;
        bool waits;  // finishOpen() before close()
        bool opens;
    } cases[] = {
        {"dummy", true, true},
        {"no-such-driver", true, false},
        {"dummy", false, true},
        {"no-such-driver", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + (c.waits ? ", waited for" : ", closed at once"));
        pf::Log::clear();
        useDriver(c.driver);
        pf::sdl::AudioDevice dev;
        std::atomic<int> calls{0};
        dev.openInBackground([&](float*, int, int) { ++calls; });
        if (c.waits) {
            EXPECT_EQ(dev.finishOpen(), c.opens);
            if (c.opens)
                for (int i = 0; i < 200 && calls.load() < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        dev.close();
        EXPECT_FALSE(dev.isOpen());
        if (c.opens && c.waits) {
            EXPECT_GE(calls.load(), 1);
        }
        int warnings = 0;
        for (const auto& e : pf::Log::entries())
            if (e.level == pf::LogLevel::Warning) ++warnings;
        EXPECT_EQ(warnings, c.opens ? 0 : 1);
    }
}

// The renderer is chosen before any is made: straight away the software one
// where OpenGL could only be emulated (no graphics device) or where nothing
// else exists, the system's first where a graphics device is, and the one
// asked for by name in any case.
TEST(RendererStartTest, ChosenFromTheDriverTheAskAndTheDevice) {
    using pf::sdl::RendererStart;
    struct Case {
        const char* video;
        const char* asked;
        bool device;
        RendererStart want;
    } cases[] = {
        {"x11", "", false, RendererStart::Software},
        {"x11", "", true, RendererStart::SystemFirst},
        {"wayland", "", true, RendererStart::SystemFirst},
        {"x11", "opengl", false, RendererStart::Asked},
        {"x11", "software", true, RendererStart::Software},
        {"dummy", "", true, RendererStart::Software},
        {"offscreen", "opengl", true, RendererStart::Software},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.video) + " asked '" + c.asked + "' device " + (c.device ? "yes" : "no"));
        EXPECT_EQ(pf::sdl::chooseRendererStart(c.video, c.asked, c.device), c.want);
    }
}

TEST(RendererStartTest, AGraphicsDeviceIsARenderNodeACardOrAVendorsDevice) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        bool device;
    } cases[] = {
        {"no dri folder", {}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"something else in it", {"dri/by-path/"}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card", {"dri/card0"}, true},
        {"a vendor's device", {"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char tmpl[] = "/tmp/delvmoor-dev-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        const std::filesystem::path root = tmpl;
        for (const char* f : c.files) {
            const std::filesystem::path p = root / f;
            if (std::string(f).back() == '/') {
                std::filesystem::create_directories(p);
            } else {
                std::filesystem::create_directories(p.parent_path());
                std::ofstream(p).put('\n');
            }
        }
        EXPECT_EQ(pf::sdl::hasGraphicsDevice(root.string()), c.device);
        std::filesystem::remove_all(root);
    }
}

}  // namespace
