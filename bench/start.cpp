// The windowed start as a player has it: the time from starting the game's
// program to its first frame on screen, and the program's resident size at
// that frame, in both configurations (touch, the default, and --desktop).
// Run under an X server (xvfb-run -a -s "-screen 0 1600x900x24"
// build/rel/bench_start); the game is the delvmoor program beside this one,
// or DELVMOOR_GAME. Each figure is the median of several starts, each with a
// new data and settings folder (a first start), with the load average the
// machine had.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kStarts = 7;

std::string gameProgram() {
    if (const char* g = std::getenv("DELVMOOR_GAME")) return g;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "delvmoor";
    std::string path(self, static_cast<std::size_t>(n));
    return path.substr(0, path.find_last_of('/') + 1) + "delvmoor";
}

struct Start {
    double firstFrameMs = 0;
    double residentMiB = 0;
    bool ok = false;
};

/// Starts the game once and waits for the line its window logs at the first frame.
Start startOnce(const std::string& program, bool desktop) {
    char tmpl[] = "/tmp/delvmoor-start-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) return {};
    const std::string data = std::string(dir) + "/data", config = std::string(dir) + "/config";
    int fds[2];
    if (pipe(fds) != 0) return {};
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        setenv("DELVMOOR_DATA_DIR", data.c_str(), 1);
        setenv("DELVMOOR_CONFIG_DIR", config.c_str(), 1);
        std::vector<const char*> args{program.c_str(), "--verbose", "--seconds", "0.5"};
        if (desktop) args.push_back("--desktop");
        args.push_back(nullptr);
        execv(program.c_str(), const_cast<char* const*>(args.data()));
        _exit(127);
    }
    close(fds[1]);
    Start s;
    if (pid < 0) {
        close(fds[0]);
        return s;
    }
    std::FILE* in = fdopen(fds[0], "r");
    char line[512];
    static const char kMark[] = "First frame shown; resident size ";
    while (in && std::fgets(line, sizeof line, in)) {
        if (const char* at = std::strstr(line, kMark); at && !s.ok) {
            s.firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            s.residentMiB = std::atof(at + sizeof kMark - 1);
            s.ok = true;
        }
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) s.ok = false;
    std::string rm = std::string("rm -rf '") + dir + "'";
    if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "bench_start: could not remove %s\n", dir);
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_FirstFrame(benchmark::State& state, bool desktop) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    const std::string program = gameProgram();
    for (auto _ : state) {
        double before[3] = {};
        getloadavg(before, 3);
        std::vector<double> ms, mib;
        for (int i = 0; i < kStarts; ++i) {
            const Start s = startOnce(program, desktop);
            if (!s.ok) continue;
            ms.push_back(s.firstFrameMs);
            mib.push_back(s.residentMiB);
        }
        double after[3] = {};
        getloadavg(after, 3);
        if (ms.empty()) {
            state.SkipWithError("the game did not show a frame (is it built, is there a display?)");
            return;
        }
        state.SetIterationTime(median(ms) / 1000.0);
        state.counters["first_frame_ms"] = median(ms);
        state.counters["resident_mib"] = median(mib);
        std::printf("windowed start, %s: first frame %.0f / %.0f / %.0f ms after exec (min / median / max of %zu), "
                    "resident size then %.1f / %.1f / %.1f MiB; load average %.1f before, %.1f after, %u cores\n",
                    desktop ? "desktop" : "touch", *std::min_element(ms.begin(), ms.end()), median(ms),
                    *std::max_element(ms.begin(), ms.end()), ms.size(), *std::min_element(mib.begin(), mib.end()),
                    median(mib), *std::max_element(mib.begin(), mib.end()), before[0], after[0],
                    static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN)));
    }
}

BENCHMARK_CAPTURE(BM_FirstFrame, touch, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrame, desktop, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
