// A late-game save with one field at a time set to an extreme of its type
// (a bool flipped; an int at its least and greatest; a float or a double at its
// least and greatest finite value, at -infinity, +infinity and NaN), loaded by
// the game, which then plays a run by touch for 30 game seconds. Each case runs
// in a child process of its own; prints the load, the case as saved unchanged,
// and the slowest and the largest cases (wall time, peak memory growth), and
// any case that crashed or did not finish.
//
//   bench_whole_game_extremes [--seconds S] [--jobs N] [--timeout WALL_S] [--top K] [--field NAME]...
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Saving/GameDataJson.h"
#include "game/Scripts/Saving/GameDataRanges.h"
#include "game/Scripts/Saving/GameState.h"
#include "game/run/SetRockScreen.h"
#include "game/saving/LateGameRecord.h"
#include "support/FingerOnRocks.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "scene/GameScene.h"

namespace {

// Game time and wall time are kept apart here: seconds counts game seconds of play, while timeout
// limits the wall time of one child.
struct Options {
    double seconds = 30;
    int jobs = 4;
    double timeout = 600;
    int top = 8;
    std::vector<std::string> fields;  ///< only these (all when empty)
};

// One double carries a value of whichever field type: it holds a 32-bit int exactly, and a bool
// travels as 0 or 1.
struct Case {
    std::string field;  ///< "" for the late-game save as it is
    std::string label;
    double value = 0;
};

// The child writes this struct to a pipe as raw bytes, so it must stay trivially copyable, without
// strings or vectors. The defaults describe a failed case: finished stays false unless the child
// reports, and signal 0 means that no signal ended it.
struct Outcome {
    bool finished = false;
    int signal = 0;
    double wallSeconds = 0;
    double peakGrowthMiB = 0;
    long long frames = 0;
};

// The key includes its colon. For a line such as "VmRSS:  204800 kB", atof skips the blanks and
// stops at the unit, and 204800 / 1024 gives 200 MiB. The result is 0 when the file cannot be
// opened or has no such line.
double statusMiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0) return std::atof(line.c_str() + n) / 1024.0;
    return 0;
}

std::vector<Case> casesFor(const GameData& late, const Options& o) {
    // The unchanged save must stay first, whatever the field filter says, because main reads
    // outcomes[0] as the baseline.
    std::vector<Case> out{{"", "the late-game save as it is", 0}};
    // Bool is absent because it is handled by itself below. Another field type would need a row
    // here, since at() throws for a missing key.
    const std::map<FieldType, std::vector<std::pair<const char*, double>>> extremes = {
        {FieldType::Int, {{"INT_MIN", INT_MIN}, {"INT_MAX", INT_MAX}}},
        {FieldType::Float,
         {{"-FLT_MAX", -FLT_MAX}, {"FLT_MAX", FLT_MAX}, {"-inf", -INFINITY}, {"+inf", INFINITY}, {"NaN", NAN}}},
        {FieldType::Double,
         {{"-DBL_MAX", -DBL_MAX}, {"DBL_MAX", DBL_MAX}, {"-inf", -INFINITY}, {"+inf", INFINITY}, {"NaN", NAN}}},
    };
    for (const FieldInfo& f : kGameDataFields) {
        const std::string name(f.name);
        if (!o.fields.empty() && std::find(o.fields.begin(), o.fields.end(), name) == o.fields.end()) continue;
        if (f.type == FieldType::Bool) {
            // A true field reads as nonzero, so it becomes 0 and is labelled "false"; a false one
            // becomes 1 and "true".
            const double flipped = FieldValue(late, *FindField(f.name)) != 0 ? 0 : 1;
            out.push_back({name, flipped != 0 ? "true" : "false", flipped});
            continue;
        }
        for (auto [label, v] : extremes.at(f.type)) out.push_back({name, label, v});
    }
    return out;
}

/// The child: loads the save, plays a run by touch for the given game seconds.
[[noreturn]] void playCase(const GameData& late, const Case& c, const Options& o, int resultFd) {
    pf::Log::setQuiet(true);
    // The process id keeps children that run at the same time out of each other's directories. Ids
    // get reused, so a leftover directory of that name is removed first.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("delvmoor-extremes-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    // The fork inherited the parent's values of these variables, so they are replaced before this
    // child writes its save.
    setenv("DELVMOOR_DATA_DIR", (dir + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (dir + "/config").c_str(), 1);
    GameData d = late;
    if (!c.field.empty()) SetFieldValue(d, *FindField(c.field), c.value);
    pf::Files::createDirectory(dir + "/data");
    pf::Files::writeAtomic(dir + "/data/delvmoor-save.json", GameDataToJson(d), false);
    // The child starts with a copy of the parent's memory, so settings and game state are set
    // afresh. The same seed in all children leaves the changed field as the intended difference
    // between cases.
    pf::Settings::reload();
    pf::Random::seed(11);
    ResetAllGameState();
    // Memory and clock are read before the engine exists, so building the scene and loading the
    // save count towards both results.
    const double startMiB = statusMiB("VmRSS:");
    const auto t0 = std::chrono::steady_clock::now();
    long long frames = 0;
    {
        // The engine lives in this inner block so that its teardown also falls inside the measured
        // wall time.
        pf::Engine engine;
        pf::HeadlessDriver driver{engine};
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.5);  // the owners derive their state from the save
        auto* controller = engine.scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
        testenv::holdFingerOnRocks(driver, engine.scene());
        controller->SetUiStuff();
        controller->Delvmoor_MainMenu();
        // Counting starts here, so the frames of the 1.5 seconds of settling are left out,
        // although their wall time is included.
        const long long f0 = pf::Time::frameCount();
        driver.runSeconds(o.seconds);
        frames = pf::Time::frameCount() - f0;
    }
    Outcome r;
    r.finished = true;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // VmHWM is the highest resident size so far: 120 MiB at the start and a peak of 310 MiB give a
    // growth of 190 MiB.
    r.peakGrowthMiB = statusMiB("VmHWM:") - startMiB;
    r.frames = frames;
    (void)!write(resultFd, &r, sizeof r);
    std::filesystem::remove_all(dir);
    // _exit skips the exit handlers, static destructors and stdio buffers that the child copied
    // from the parent.
    _exit(0);
}

std::string loadNow() {
    // The first three fields are the load averages over 1, 5 and 15 minutes.
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument, or an empty string past the end, which atof and atoi read
        // as 0. The job count is raised to at least 1, because with 0 the loop below would start
        // no child and never end.
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--seconds") o.seconds = std::atof(next().c_str());
        else if (a == "--jobs") o.jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--timeout") o.timeout = std::atof(next().c_str());
        else if (a == "--top") o.top = std::atoi(next().c_str());
        else if (a == "--field") o.fields.push_back(next());
        else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--jobs N] [--timeout WALL_S] [--top K] [--field NAME]...\n",
                         argv[0]);
            return 2;
        }
    }
    pf::Log::setQuiet(true);
    const std::string tmp = (std::filesystem::temp_directory_path() / "delvmoor-extremes-parent").string();
    setenv("DELVMOOR_DATA_DIR", (tmp + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (tmp + "/config").c_str(), 1);
    // Built once, after the variables point to a temporary directory; the children receive it
    // through fork as their own copy.
    const GameData late = savetest::LateGameRecord();
    std::filesystem::remove_all(tmp);
    const std::vector<Case> cases = casesFor(late, o);
    std::printf("%zu cases of %.0f game seconds each, %d at a time; load at start %s (%ld processors)\n",
                cases.size(), o.seconds, o.jobs, loadNow().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
    std::fflush(stdout);

    // The index refers to both cases and outcomes, so results land in case order whichever child
    // ends first. The entry owns the read end of the pipe until the child is reaped.
    struct Running {
        std::size_t index;
        pid_t pid;
        int fd;
        std::chrono::steady_clock::time_point started;
    };
    std::vector<Outcome> outcomes(cases.size());
    std::vector<Running> running;
    std::size_t next = 0, done = 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (done < cases.size()) {
        while (running.size() < static_cast<std::size_t>(o.jobs) && next < cases.size()) {
            int fds[2];
            if (pipe(fds) != 0) return 1;
            // Text still buffered at the fork would exist in both processes and could be printed
            // twice.
            std::fflush(stdout);
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                playCase(late, cases[next], o, fds[1]);
            }
            // The parent drops its write end before the next fork, so no later child inherits it.
            // A child that dies silently then gives end of file, where the read below would
            // otherwise block.
            close(fds[1]);
            running.push_back({next++, pid, fds[0], std::chrono::steady_clock::now()});
        }
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            // With WNOHANG the call returns 0 while the child still runs, so one slow case does
            // not hold up the others.
            pid_t got = waitpid(it->pid, &status, WNOHANG);
            const double age = std::chrono::duration<double>(std::chrono::steady_clock::now() - it->started).count();
            if (got == 0 && age > o.timeout) {
                kill(it->pid, SIGKILL);
                // After the kill a blocking wait reaps the child, and setting got sends it down
                // the same path as one that ended by itself.
                waitpid(it->pid, &status, 0);
                got = it->pid;
            }
            if (got == 0) {
                ++it;
                continue;
            }
            Outcome r;
            // The record is far smaller than a pipe's buffer, so the child could write it without
            // a reader. Anything but a full record counts as a failure, timed by the parent's
            // clock.
            if (read(it->fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) {
                r = Outcome{};
                r.wallSeconds = age;
                r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            }
            close(it->fd);
            outcomes[it->index] = r;
            ++done;
            // erase returns the following entry, so the iterator is not advanced again.
            it = running.erase(it);
        }
        // Polling every 20 ms leaves the processors to the children. Finished cases are unaffected
        // by the delay, as they time themselves.
        usleep(20000);
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    auto name = [&](std::size_t i) {
        return cases[i].field.empty() ? cases[i].label : cases[i].field + " = " + cases[i].label;
    };
    const Outcome& base = outcomes[0];
    std::printf("baseline: %s: %.2f s wall, peak memory +%.1f MiB, %lld frames\n", name(0).c_str(), base.wallSeconds,
                base.peakGrowthMiB, base.frames);
    // Indexes are sorted instead of the outcomes, so name() still finds the matching case, and
    // both rankings can reuse the list.
    std::vector<std::size_t> order(cases.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    int failed = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (outcomes[i].finished) continue;
        ++failed;
        std::printf("NOT FINISHED: %s (%s after %.1f s)\n", name(i).c_str(),
                    outcomes[i].signal ? strsignal(outcomes[i].signal) : "timed out", outcomes[i].wallSeconds);
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return outcomes[a].wallSeconds > outcomes[b].wallSeconds; });
    std::printf("slowest:\n");
    // A top of 0 or less prints no rows, and one beyond the number of cases stops at the last.
    for (int k = 0; k < o.top && k < static_cast<int>(order.size()); ++k)
        std::printf("  %8.2f s  %s\n", outcomes[order[k]].wallSeconds, name(order[k]).c_str());
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return outcomes[a].peakGrowthMiB > outcomes[b].peakGrowthMiB; });
    std::printf("largest (peak memory growth while loading and playing):\n");
    for (int k = 0; k < o.top && k < static_cast<int>(order.size()); ++k)
        std::printf("  %8.1f MiB  %s\n", outcomes[order[k]].peakGrowthMiB, name(order[k]).c_str());
    std::printf("%zu cases in %.0f s, %d crashed or did not finish; load at end %s\n", cases.size(), total, failed,
                loadNow().c_str());
    return failed == 0 ? 0 : 1;
}
