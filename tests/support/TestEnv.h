#pragma once
// Shared fixture pieces: a fresh engine per test, temporary data and config
// folders, and small components that record their calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Scripts/Saving/GameState.h"
#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace testenv {

/// A temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "delvmoor-test-XXXXXX").string();
        char* p = mkdtemp(tmpl.data());
        path_ = p ? p : "/tmp";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Points the data and config folders at a temporary folder, resets the log,
/// input and random generator and the game's state to a new game; makes a
/// fresh engine with a headless driver.
/// What every game test starts from: data and config folders inside `dir`, an
/// empty quiet log, no input, seed 1, and a new game's state.
inline void startFromNewGame(const TempDir& dir) {
    setenv("DELVMOOR_DATA_DIR", (dir.path() + "/data").c_str(), 1);
    setenv("DELVMOOR_CONFIG_DIR", (dir.path() + "/config").c_str(), 1);
    pf::Settings::reload();
    pf::Log::clear();
    pf::Log::setQuiet(true);
    pf::Input::reset();
    pf::Random::seed(1);
    ResetAllGameState();
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { startFromNewGame(dir); }
    TempDir dir;
    pf::Engine engine;
    pf::HeadlessDriver driver{engine};
    pf::Scene& scene() { return engine.scene(); }
};

}  // namespace testenv
