/*
 * Plays the same scripted five seconds on a new engine per call and compares the logs as text, so
 * a random draw, click or routine resume that moves by one frame shows up as a difference.
 */
#include <sstream>

#include "support/TestEnv.h"

namespace {

// A toy behaviour that mixes random draws, input and timed routines: the same
// seed and script must give the same log.
class Wanderer : public pf::ComponentOf<Wanderer> {
public:
    std::ostringstream* out = nullptr;
    void onStart() override { startRoutine(walk()); }
    void onFrame() override {
        if (pf::Input::mousePressed(0)) *out << "click " << pf::Input::pointerPosition().x << ";";
    }
    pf::Routine walk() {
        for (;;) {
            co_await pf::Wait{pf::Random::range(0.01f, 0.2f)};
            *out << pf::Random::range(0, 1000) << "@" << pf::Time::frameCount() << ";";
        }
    }
};

std::string runOnce(unsigned seed) {
    std::ostringstream out;
    // The generator and the input are static and outlive the engine, so both go back to a known
    // state before the engine is built; otherwise one run's leftovers would leak into the next.
    pf::Random::seed(seed);
    pf::Input::reset();
    pf::Engine engine;
    pf::HeadlessDriver driver(engine);
    engine.scene().create("w").addComponent<Wanderer>().out = &out;
    driver.setScript([](pf::HeadlessDriver& d, long long frame) {
        if (frame % 30 == 0) d.click({static_cast<float>(frame), 10});
    });
    driver.runSeconds(5);
    return out.str();
}

TEST(DeterminismTest, SameSeedAndScriptGiveTheSameRun) {
    std::string a = runOnce(99), b = runOnce(99), c = runOnce(100);
    EXPECT_FALSE(a.empty());
    EXPECT_NE(a.find("click 30"), std::string::npos);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
