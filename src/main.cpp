// delvmoor: builds the scene and runs it, in a window or headless.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/state/MobileAndTesting.h"
#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/GameScene.h"

#ifdef DELVMOOR_HAVE_WINDOW
#include "platform/sdl/WindowRunner.h"
#endif

namespace {

// The defaults describe a plain windowed run with no time limit and no chosen seed.
struct Options {
    bool headless = false;
    // Negative means not given; parseNumber rejects negative input, so the user can't produce this
    // value.
    double seconds = -1;
    bool haveSeed = false;
    unsigned long long seed = 0;
    bool testing = false;
    bool desktop = false;
    bool verbose = false;
    std::string screenshot;
};

void usage() {
    std::puts(
        "usage: delvmoor [options]\n"
        "  --headless          run without a window (needs --seconds)\n"
        "  --seconds N         stop after N seconds of game time\n"
        "  --seed N            fix the random generator\n"
        "  --testing           developer mode: skip the tutorials, show every tab\n"
        "  --desktop           the desktop configuration (hover effects, mouse hand, window sizes)\n"
        "  --screenshot FILE   save a PNG of the window after --seconds and quit\n"
        "  --verbose           print information lines of the log\n"
        "  --help              this text");
}

// The whole argument must be a number: "10" and "2.5" pass, while "10s" fails because strtod stops
// at the s. The comparison also turns away NaN, as it is false for it.
bool parseNumber(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && out >= 0;
}

// Returns false at the first unknown option, missing value or bad number, and may leave o partly
// filled by then, so the caller must not use it after a failure.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value whatever it looks like and moves i past it, so
        // the loop doesn't read it again as an option.
        auto next = [&](const char*& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--testing") {
            o.testing = true;
        } else if (a == "--desktop") {
            o.desktop = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--seconds") {
            if (!next(v) || !parseNumber(v, o.seconds)) return false;
        } else if (a == "--seed") {
            if (!next(v)) return false;
            // The pointer check refuses trailing text such as "12x". A minus sign or a number too
            // large for 64 bits sets an error code instead of wrapping to another seed.
            auto r = std::from_chars(v, v + std::strlen(v), o.seed);
            if (r.ec != std::errc() || *r.ptr != '\0') return false;
            o.haveSeed = true;
        } else if (a == "--screenshot") {
            if (!next(v)) return false;
            o.screenshot = v;
        } else if (a == "--help" || a == "-h") {
            usage();
            // Ends the process from inside the parser, so options after --help are never looked
            // at.
            std::exit(0);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
    pf::Log::setVerbose(opt.verbose);
    // Seeding comes before the scene is built, so random draws made during the build would follow
    // the seed too.
    if (opt.haveSeed) pf::Random::seed(opt.seed);
    // Both requests are set before buildGameScene, so anything that runs during the build can
    // already read them.
    MobileAndTesting::testingRequested = opt.testing;
    MobileAndTesting::desktopRequested = opt.desktop;

    pf::Engine engine;
    scene::buildGameScene(engine);

    if (opt.headless) {
        // Without a window to close, nothing else here would end the run, so a time limit is
        // required. Zero is accepted.
        if (opt.seconds < 0) {
            std::fputs("delvmoor: --headless needs --seconds N\n", stderr);
            return 2;
        }
        pf::HeadlessDriver driver(engine);
        driver.start();
        driver.runSeconds(opt.seconds);
        engine.quit();
        // The counts come from the log entries held at this point, after quit, so messages logged
        // while shutting down are included.
        std::printf("delvmoor: ran %.2f s of game time in %lld frames (seed %llu), %zu objects, %zu warnings, %zu errors\n",
                    engine.clock().time, engine.clock().frameCount, opt.haveSeed ? opt.seed : 12345ull,
                    engine.scene().objectCount(),
                    static_cast<std::size_t>(std::count_if(pf::Log::entries().begin(), pf::Log::entries().end(),
                                                           [](auto& e) { return e.level == pf::LogLevel::Warning; })),
                    static_cast<std::size_t>(std::count_if(pf::Log::entries().begin(), pf::Log::entries().end(),
                                                           [](auto& e) { return e.level == pf::LogLevel::Error; })));
        return 0;
    }

#ifdef DELVMOOR_HAVE_WINDOW
    pf::sdl::WindowOptions wo;
    // Still -1 when --seconds was not given. The screenshot name is used only on this path; a
    // headless run has returned before it.
    wo.seconds = opt.seconds;
    wo.screenshot = opt.screenshot;
    return pf::sdl::runWindow(engine, wo);
#else
    std::fputs("delvmoor: this build has no window backend yet; run with --headless --seconds N\n", stderr);
    return 3;
#endif
}
