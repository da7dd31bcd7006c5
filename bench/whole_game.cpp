// The whole game, from a new game to the credits, played by the automatic
// player through the real input path with a fixed seed; in the touch
// configuration and in the desktop one. Prints the game's own figures and
// writes a CSV of the progression per run.
//
//   bench_whole_game [--touch|--desktop] [--seed N] [--csv DIR] [--hours H] [--goal credits|finale]
//   bench_whole_game --kill-resume [--kills N] [--kill-spacing S] [--seed N] [--desktop] [--goal credits|finale]
//
// The second form plays the game in a child process, kills it with SIGKILL at
// random moments and starts it again on the same save file, checking after
// every kill that nothing bought, crafted, levelled or found is lost beyond
// what the last completed save held.
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/Scripts/Saving/GameState.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/HeadlessDriver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "scene/GameScene.h"
#include "game/saving/SaveTestSupport.h"
#include "support/AutoPlayer.h"

namespace {

struct Options {
    bool touch = true;
    bool desktop = true;
    unsigned long long seed = 7;
    std::string csvDir = ".";
    double hours = 12;
    bool killResume = false;
    int kills = 20;
    double killSpacing = 12;  ///< mean wall seconds between kills
    std::string childDir;  ///< set in the child of --kill-resume
    /// Where a game ends: at the credits, or (--goal finale) once the finale's button shows.
    bool untilFinale = false;
};

bool g_untilFinale = false;

/// Runs played after the end to see whether memory grows with play time alone.
constexpr int kPlateauRuns = 30;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

/// Resident size in MiB, from /proc.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Heap in use in MiB (what the allocator has handed out and not had back).
double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

/// The game reached its end: the credits have run (the finale completed).
bool CreditsSeen() {
    if (TheEnding::isEndingCompleted) return true;
    if (!g_untilFinale) return false;
    pf::SceneObject* ending = pf::Engine::current().scene().findAny("endingButton");
    return SetRockScreen::isInEnding || (ending && ending->activeSelf());
}

/// Everything a kill must never take away, as counted in a save record.
struct Kept {
    int purchases = 0;
    int pickaxes = 0;
    int level = 0;
    int artifacts = 0;
    bool mine = false;
    bool operator>=(const Kept& o) const {
        return purchases >= o.purchases && pickaxes >= o.pickaxes && level >= o.level && artifacts >= o.artifacts &&
               (mine || !o.mine);
    }
};

Kept KeptIn(const GameData& d) {
    // The record's fields of the tree's levels carry the statics' names.
    Kept k;
    for (const FieldInfo& f : kGameDataFields)
        if (f.isStatic && f.name.ends_with("_purchaseCount"))
            visitField(d, f, [&](const auto& v) { k.purchases += static_cast<int>(v); });
    k.pickaxes = d.totalPickaxesCrafted;
    k.level = d.level;
    k.artifacts = d.artifactsFound;
    k.mine = d.isTheMineUnlocked;
    return k;
}

std::string Describe(const Kept& k) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "purchases %d, pickaxes %d, level %d, artifacts %d, mine %s", k.purchases,
                  k.pickaxes, k.level, k.artifacts, k.mine ? "yes" : "no");
    return buf;
}

std::optional<GameData> ReadSave(const std::string& dir) {
    auto text = pf::Files::readAll(dir + "/data/delvmoor-save.json");
    if (!text) return std::nullopt;
    try {
        return GameDataFromJson(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A new folder of this process's own under the temporary folder, so two
/// benchmarks running at once never play on each other's save file.
std::string PrivateDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

/// A process-wide new game on private folders, the way the executable starts.
void PrepareProcess(const std::string& dir, bool desktop, unsigned long long seed) {
    std::filesystem::create_directories(dir);
    setenv("DELVMOOR_DATA_DIR", (dir + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (dir + "/config").c_str(), 1);
    pf::Settings::reload();
    pf::Log::clear();
    pf::Log::setQuiet(true);
    pf::Input::reset();
    ResetAllGameState();
    pf::Random::seed(seed);
    MobileAndTesting::desktopRequested = desktop;
    MobileAndTesting::testingRequested = false;
}

struct Result {
    bool finished = false;
    autoplay::Progress progress;
    int runs = 0;       ///< runs played, those after the end included
    int runsToEnd = 0;  ///< runs played until the end was reached
    double wall = 0;
    double cpu = 0;
    double rssFirstRun = 0;
    double rssCredits = 0;
    bool resetIsNewGame = false;
    bool returnedFromCredits = false;
    std::size_t objectsAtEnd = 0;
    double rssPlateau = 0;
    std::size_t objectsPlateau = 0;
    std::string resetDifferences;
    std::string stallNote;
};

Result PlayWholeGame(bool desktop, const Options& o) {
    const std::string name = desktop ? "desktop" : "touch";
    const std::string dir = PrivateDir("delvmoor-whole-" + name);
    PrepareProcess(dir, desktop, o.seed);

    Result r;
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = CpuSeconds();
    pf::Engine engine;
    scene::buildGameScene(engine);
    pf::HeadlessDriver driver(engine);
    driver.start();
    autoplay::AutoPlayer player(engine, driver, desktop);

    const std::string csvPath = o.csvDir + "/whole_game_" + name + ".csv";
    std::FILE* csv = std::fopen(csvPath.c_str(), "w");
    if (csv) {
        std::fprintf(csv, "run,game_seconds,gold,copper,iron,cobalt,uranium,ismium,iridium,painite,purchases,level,"
                          "pickaxes,artifacts,talents,mine,resident_mib,heap_mib,scene_objects");
        // Per pool kind: how many objects it has made so far, and how many are
        // out of it (taken, not returned) when the run is done.
        for (const char* prefix : {",made_", ",out_"}) {
            for (const char* kind : ObjectPool::kKindNames) {
                std::string column = prefix + std::string(kind);
                std::replace(column.begin(), column.end(), ' ', '_');
                std::fputs(column.c_str(), csv);
            }
        }
        std::fputc('\n', csv);
    }
    player.onRunDone = [&](const autoplay::Progress& p) {
        ++r.runs;
        if (r.runs == 1) r.rssFirstRun = ResidentMiB();
        if (!csv) return;
        std::fprintf(csv, "%d,%.1f", r.runs, p.gameSeconds);
        for (double b : p.bars) std::fprintf(csv, ",%.0f", b);
        std::fprintf(csv, ",%d,%d,%d,%d,%d,%d,%.1f,%.1f,%zu", p.treePurchases, p.level, p.pickaxesCrafted,
                     p.artifactsFound, p.talentsChosen, p.mineBought ? 1 : 0, ResidentMiB(), HeapMiB(),
                     engine.scene().objectCount());
        const ObjectPool* pool = ObjectPool::instance;
        for (int kind = 0; kind < ObjectPool::kKindCount; ++kind)
            std::fprintf(csv, ",%d", pool ? pool->MadeCount(static_cast<ObjectPool::Kind>(kind)) : 0);
        for (int kind = 0; kind < ObjectPool::kKindCount; ++kind) {
            const auto k = static_cast<ObjectPool::Kind>(kind);
            std::fprintf(csv, ",%d", pool ? pool->MadeCount(k) - static_cast<int>(pool->QueueOf(k).size()) : 0);
        }
        std::fputc('\n', csv);
    };
    r.finished = player.PlayUntil(CreditsSeen, o.hours * 3600.0);
    if (!r.finished) {
        r.stallNote = "stopped after " + std::to_string(r.runs) + " runs, " +
                      std::to_string(player.runsSinceProgress()) + " without progress; last action: " +
                      player.lastAction();
    }
    r.progress = autoplay::ReadProgress(engine);
    r.runsToEnd = r.runs;
    r.rssCredits = ResidentMiB();
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    r.cpu = CpuSeconds() - cpu0;

    // From the credits back to the start screen.
    bool atStart = false;
    if (TheEnding::isEndingCompleted) {
        atStart = player.PlayUntil(
            [&] {
                pf::SceneObject* circle = engine.scene().findAny("TransitionCircle");
                return player.creditsWatched() && player.Shown("StartScreenCanvas") && !SetRockScreen::isInEnding &&
                       (!circle || !circle->activeSelf());
            },
            300);
        r.returnedFromCredits = atStart;
    }
    // Memory against play time: more runs with everything bought, which only the
    // endless upgrades still change.
    r.objectsAtEnd = engine.scene().objectCount();
    if (r.finished && (!TheEnding::isEndingCompleted || r.returnedFromCredits)) {
        player.pressFinale = false;
        const int target = r.runs + kPlateauRuns;
        player.PlayUntil([&] { return r.runs >= target; }, 3 * 3600.0);
        r.rssPlateau = ResidentMiB();
        r.objectsPlateau = engine.scene().objectCount();
    }
    // The CSV goes on through the runs after the end, so growth shows per run.
    if (csv) std::fclose(csv);
    csv = nullptr;

    // (The finale's button stays unpressed: the reset comes first.)
    player.pressFinale = false;
    if (!SetRockScreen::isInEnding)
        atStart = player.PlayUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 600) &&
                  player.BackToStartScreen();
    // The full reset from the start screen: the save must be a new game's.
    if (atStart && player.ResetThroughSettings()) {
        driver.runSeconds(10.5);
        if (auto saved = ReadSave(dir)) {
            // Every field as a new game's, but the confirmed tutorial frames, which the reset keeps.
            GameData fresh = savetest::newGameAsSaved();
            savetest::copyOwnerFields(*saved, fresh, "Tutorial");
            r.resetDifferences = savetest::differences(*saved, fresh);
            r.resetIsNewGame = r.resetDifferences.empty();
        }
    }
    engine.quit();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return r;
}

void Print(const char* name, const Result& r) {
    const autoplay::Progress& p = r.progress;
    const char* goal = g_untilFinale ? "the finale" : "the credits";
    std::printf("%s: %s %s%s\n", name, r.finished ? "reached" : "did NOT reach", goal,
                r.finished ? "" : (": " + r.stallNote).c_str());
    std::printf("  runs %d, game hours %.2f, purchases %d, pickaxes crafted %d, level %d, artifacts found %d,"
                " talents %d, mine %s\n",
                r.runsToEnd, p.gameSeconds / 3600.0, p.treePurchases, p.pickaxesCrafted, p.level, p.artifactsFound,
                p.talentsChosen, p.mineBought ? "bought" : "not bought");
    std::printf("  wall seconds %.1f, cpu seconds %.1f, game seconds per cpu second %.0f\n", r.wall, r.cpu,
                r.cpu > 0 ? p.gameSeconds / r.cpu : 0.0);
    std::printf("  resident after the first run %.1f MiB, at the end %.1f MiB (%+.1f %%)\n", r.rssFirstRun,
                r.rssCredits, r.rssFirstRun > 0 ? (r.rssCredits / r.rssFirstRun - 1) * 100 : 0.0);
    std::printf("  %d more runs afterwards: resident %.1f -> %.1f MiB, scene objects %zu -> %zu\n", kPlateauRuns,
                r.rssCredits, r.rssPlateau, r.objectsAtEnd, r.objectsPlateau);
    if (p.endingCompleted)
        std::printf("  credits watched, back on the start screen: %s\n", r.returnedFromCredits ? "yes" : "NO");
    std::printf("  full reset afterwards saves a new game: %s%s\n", r.resetIsNewGame ? "yes" : "NO; differs in ",
                r.resetDifferences.c_str());
}

// ---------------------------------------------------------------- kill and resume

/// The child: plays on from whatever the save folder holds, and says after every
/// write of the save file what the file holds.
int RunChild(const Options& o) {
    PrepareProcess(o.childDir, !o.touch, o.seed + static_cast<unsigned long long>(getpid()));
    pf::Engine engine;
    scene::buildGameScene(engine);
    pf::HeadlessDriver driver(engine);
    driver.start();
    autoplay::AutoPlayer player(engine, driver, !o.touch);
    const std::string file = o.childDir + "/data/delvmoor-save.json";
    std::filesystem::file_time_type seen{};
    std::error_code ec;
    const double end = o.hours * 3600.0;
    long long ticks = 0;
    while (!CreditsSeen() && engine.clock().time < end) {
        player.Tick();
        // What the game holds in memory, for the loss a kill causes.
        if (++ticks % 20 == 0) {
            const autoplay::Progress p = autoplay::ReadProgress(engine);
            std::printf("now %d %d %d %d %d\n", p.treePurchases, p.pickaxesCrafted, p.level, p.artifactsFound,
                        p.mineBought ? 1 : 0);
            std::fflush(stdout);
        }
        const auto t = std::filesystem::last_write_time(file, ec);
        if (!ec && t != seen) {
            seen = t;
            if (auto saved = ReadSave(o.childDir)) {
                const Kept k = KeptIn(*saved);
                std::printf("saved %d %d %d %d %d\n", k.purchases, k.pickaxes, k.level, k.artifacts, k.mine ? 1 : 0);
                std::fflush(stdout);
            }
        }
    }
    engine.quit();
    std::printf("done %d\n", CreditsSeen() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

int KillResume(const char* self, const Options& o) {
    const std::string dir = PrivateDir("delvmoor-kill-resume");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::mt19937_64 rng(o.seed);
    // Spread over the game's few minutes of wall time.
    std::uniform_real_distribution<double> moment(0.5, o.killSpacing * 2 - 0.5);
    int kills = 0, starts = 0, failures = 0;
    Kept lastOnDisk;
    double worstLoss = 0;
    int worstLevels = 0;
    bool finished = false;
    const auto wall0 = std::chrono::steady_clock::now();
    while (!finished) {
        int out[2];
        if (pipe(out) != 0) return 2;
        const pid_t child = fork();
        if (child == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::string seed = std::to_string(o.seed);
            std::string hours = std::to_string(o.hours);
            execl(self, self, "--child", dir.c_str(), o.touch ? "--touch" : "--desktop", "--seed", seed.c_str(),
                  "--hours", hours.c_str(), "--goal", o.untilFinale ? "finale" : "credits", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        ++starts;
        std::FILE* lines = fdopen(out[0], "r");
        const bool killThisOne = kills < o.kills;
        const double after = moment(rng);
        // A helper process kills the child after its moment (the reader blocks on the pipe).
        pid_t killer = -1;
        if (killThisOne) {
            killer = fork();
            if (killer == 0) {
                usleep(static_cast<useconds_t>(after * 1e6));
                kill(child, SIGKILL);
                _exit(0);
            }
        }
        Kept lastSaved, inMemory;
        bool sawSave = false;
        char line[256];
        while (std::fgets(line, sizeof line, lines)) {
            Kept k;
            int mine = 0, done = 0;
            if (std::sscanf(line, "saved %d %d %d %d %d", &k.purchases, &k.pickaxes, &k.level, &k.artifacts, &mine) ==
                5) {
                k.mine = mine != 0;
                lastSaved = k;
                sawSave = true;
            } else if (std::sscanf(line, "now %d %d %d %d %d", &k.purchases, &k.pickaxes, &k.level, &k.artifacts,
                                   &mine) == 5) {
                k.mine = mine != 0;
                inMemory = k;
            } else if (std::sscanf(line, "done %d", &done) == 1) {
                finished = done != 0;
            }
        }
        std::fclose(lines);
        int status = 0;
        waitpid(child, &status, 0);
        if (killer > 0) {
            kill(killer, SIGKILL);
            waitpid(killer, nullptr, 0);
        }
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (wasKilled) ++kills;
        // What the save folder holds now must cover the last completed save and
        // everything before it.
        auto onDisk = ReadSave(dir);
        if (!onDisk) {
            // The loader falls back on the backup; the file itself may be mid-write.
            auto text = pf::Files::readAll(dir + "/data/delvmoor-save.json.bak");
            if (text) try {
                    onDisk = GameDataFromJson(*text);
                } catch (const std::exception&) {
                }
        }
        const Kept now = onDisk ? KeptIn(*onDisk) : Kept{};
        bool ok = now >= lastOnDisk && (!sawSave || now >= lastSaved);
        if (!onDisk && (sawSave || kills > 1)) ok = false;
        if (!ok) ++failures;
        // Lost to the kill: what the game had bought but not yet written.
        if (wasKilled) {
            worstLoss = std::max(worstLoss, static_cast<double>(inMemory.purchases - now.purchases));
            worstLevels = std::max(worstLevels, inMemory.level - now.level);
        }
        std::printf("start %2d: %s after %.1f s; on disk %s%s\n", starts, wasKilled ? "killed" : "ended",
                    wasKilled ? after : 0.0, Describe(now).c_str(), ok ? "" : "  <-- LOST PROGRESS");
        std::fflush(stdout);
        lastOnDisk = now;
        if (!wasKilled && !finished) {
            std::printf("the child ended without reaching the credits\n");
            break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("kill and resume: %d kills, %d starts, %s %s, %d checks failed; a kill lost at most %.0f purchases"
                " and %d levels not yet written; wall seconds %.0f\n",
                kills, starts, finished ? "reached" : "did NOT reach", g_untilFinale ? "the finale" : "the credits",
                failures, worstLoss, worstLevels, wall);
    return failures == 0 && finished ? 0 : 1;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--touch") {
            o.touch = true;
            o.desktop = false;
        } else if (a == "--desktop") {
            o.desktop = true;
            o.touch = false;
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return false;
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--csv") {
            const char* v = value();
            if (!v) return false;
            o.csvDir = v;
        } else if (a == "--hours") {
            const char* v = value();
            if (!v) return false;
            o.hours = std::strtod(v, nullptr);
        } else if (a == "--goal") {
            const char* v = value();
            if (!v || (std::string(v) != "credits" && std::string(v) != "finale")) return false;
            o.untilFinale = std::string(v) == "finale";
        } else if (a == "--kill-resume") {
            o.killResume = true;
        } else if (a == "--kill-spacing") {
            const char* v = value();
            if (!v) return false;
            o.killSpacing = std::max(1.0, std::strtod(v, nullptr));
        } else if (a == "--kills") {
            const char* v = value();
            if (!v) return false;
            o.kills = std::atoi(v);
        } else if (a == "--child") {
            const char* v = value();
            if (!v) return false;
            o.childDir = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs("usage: bench_whole_game [--touch|--desktop] [--seed N] [--csv DIR] [--hours H] [--goal credits|finale]\n"
                   "       bench_whole_game --kill-resume [--kills N] [--seed N] [--touch|--desktop] [--goal ...]\n",
                   stderr);
        return 2;
    }
    g_untilFinale = o.untilFinale;
    if (!o.childDir.empty()) return RunChild(o);
    if (o.killResume) {
        if (o.touch && o.desktop) o.desktop = false;  // one configuration: touch unless --desktop
        return KillResume(argv[0], o);
    }
    int failures = 0;
    for (bool desktop : {false, true}) {
        if ((desktop && !o.desktop) || (!desktop && !o.touch)) continue;
        const Result r = PlayWholeGame(desktop, o);
        Print(desktop ? "desktop" : "touch", r);
        if (!r.finished || !r.resetIsNewGame) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
