// Every test of the binary, fixture or not, starts from a new game: the game's
// statics are reset before each one, so tests pass in any order in one process.
#include <gtest/gtest.h>

#include "game/Scripts/Saving/GameState.h"
#include "platform/Application.h"

namespace {

class NewGamePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // The window's resolution, the display and a resolution listener left
        // by a window test belong to that test alone.
        pf::Application::resetForTests();
        ResetAllGameState();
    }
};

// Registered before main() runs the tests; the listener list owns it.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new NewGamePerTest);
    return true;
}();

}  // namespace
