// The cost of the save file: one phase-1 write, one phase-2 verify-and-backup
// and one load of a full record, with and without the flush to disk.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/FileDataHandler.h"
#include "platform/Log.h"

namespace {

// Every field set to a value with many digits, as a long-played game has.
GameData fullRecord() {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> big(0, 1e12);
    GameData d;
    for (const FieldInfo& f : kGameDataFields)
        visitField(d, f, [&](auto& v) { v = static_cast<std::remove_cvref_t<decltype(v)>>(std::fmod(big(rng), 2e9) - 1e9); });
    return d;
}

struct Folder {
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "delvmoor-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
};

FileDataHandler makeHandler(const Folder& f, bool sync) {
    FileDataHandler h(f.path, "save.json");
    h.syncWrites = sync;
    return h;
}

void BM_WritePhase(benchmark::State& state) {
    Folder folder;
    FileDataHandler h = makeHandler(folder, state.range(0) != 0);
    const GameData d = fullRecord();
    for (auto _ : state) {
        DataPersistenceManager::saveIncrement = 1;
        h.Save(d, "");
    }
}

void BM_VerifyAndBackupPhase(benchmark::State& state) {
    Folder folder;
    FileDataHandler h = makeHandler(folder, state.range(0) != 0);
    const GameData d = fullRecord();
    DataPersistenceManager::saveIncrement = 1;
    h.Save(d, "");
    for (auto _ : state) {
        DataPersistenceManager::saveIncrement = 2;
        h.Save(d, "");
        if (DataPersistenceManager::saveIncrement != 0) state.SkipWithError("verification failed");
    }
}

void BM_Load(benchmark::State& state) {
    Folder folder;
    FileDataHandler h = makeHandler(folder, true);
    DataPersistenceManager::saveIncrement = 1;
    h.Save(fullRecord(), "");
    for (auto _ : state) benchmark::DoNotOptimize(h.Load("", true));
}

// Arg 1: flushed to disk (the game's setting); 0: without the flush.
BENCHMARK(BM_WritePhase)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerifyAndBackupPhase)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    pf::Log::setQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
