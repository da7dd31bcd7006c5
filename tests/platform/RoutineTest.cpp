/*
 * Checks when routines resume, in what order, and what ends them. The fixture starts the driver
 * before a test starts its routines, so waits count from frame 0, and the routines log the frame
 * number or a label as they resume. Expected frames follow from steps of 1/60 s: a wait ends on
 * the first frame whose time has reached it.
 */
#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace {

std::vector<std::string> g_log;

class Timed : public pf::ComponentOf<Timed> {
public:
    pf::Routine waitThen(float seconds, std::string label) {
        co_await pf::Wait{seconds};
        g_log.push_back(label + "@" + std::to_string(pf::Time::frameCount()));
    }
    pf::Routine frames(int n, std::string label) {
        for (int i = 0; i < n; ++i) {
            co_await pf::NextFrame{};
            g_log.push_back(label + std::to_string(i));
        }
    }
    pf::Routine inner() {
        g_log.push_back("inner-start");
        co_await pf::Wait{0.05f};
        g_log.push_back("inner-end");
    }
    pf::Routine outer() {
        g_log.push_back("outer-start");
        co_await inner();
        g_log.push_back("outer-end");
    }
    pf::Routine stopsItself() {
        g_log.push_back("before");
        // Stopping from inside doesn't cut the body short at once; it runs on to the next await
        // and is not resumed from there.
        stopAllRoutines();
        co_await pf::NextFrame{};
        g_log.push_back("after");  // never reached
    }
    pf::Routine realtime(float s) {
        co_await pf::WaitRealtime{s};
        g_log.push_back("real@" + std::to_string(pf::Time::frameCount()));
    }
    // Takes a pointer because the condition is read again on later frames, so the flag must
    // outlive the wait.
    pf::Routine until(const bool* flag) {
        co_await pf::WaitUntil{[flag] { return *flag; }};
        g_log.push_back("until@" + std::to_string(pf::Time::frameCount()));
    }
};

class RoutineTest : public testenv::EngineTest {
protected:
    RoutineTest() {
        g_log.clear();
        obj = &scene().create("timed");
        t = &obj->addComponent<Timed>();
        driver.start();
    }
    pf::SceneObject* obj;
    Timed* t;
};

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameThatReachesThem) {
    // Started at frame 0 (time 0); frames are 1/60 s.
    struct Case {
        float seconds;
        // Seconds times 60, rounded up, and at least 1: 0.02 s is 1.2 frames and resumes on frame
        // 2, 0.41 s is 24.6 and resumes on 25. Zero and negative waits still give up one frame.
        int frame;
    } cases[] = {{0.0f, 1}, {-1.0f, 1}, {1.0f / 60, 1}, {0.02f, 2}, {0.4f, 24}, {0.41f, 25}, {1.0f, 60}};
    for (auto& c : cases) t->startRoutine(t->waitThen(c.seconds, std::to_string(c.seconds)));
    driver.runFrames(70);
    ASSERT_EQ(g_log.size(), std::size(cases));
    for (auto& c : cases) {
        std::string want = std::to_string(c.seconds) + "@" + std::to_string(c.frame);
        EXPECT_NE(std::find(g_log.begin(), g_log.end(), want), g_log.end()) << want;
    }
}

TEST_F(RoutineTest, ResumedInStartOrderAfterFrameCalls) {
    t->startRoutine(t->frames(2, "a"));
    t->startRoutine(t->frames(2, "b"));
    driver.runFrames(3);
    // The two routines alternate by frame in the order they were started; the third frame adds
    // nothing because both have finished.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

TEST_F(RoutineTest, StopByHandleStopAllAndSwitchOff) {
    auto h = t->startRoutine(t->frames(10, "a"));
    t->startRoutine(t->frames(10, "b"));
    driver.step();
    t->stopRoutine(h);
    t->stopRoutine(h);                     // stale: harmless
    t->stopRoutine(pf::RoutineHandle{});   // unset: harmless
    EXPECT_FALSE(engine.isRoutineRunning(h));
    driver.step();
    // Both ran on the first frame, and the stop by handle then ended a without disturbing b.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a0", "b0", "b1"}));
    t->stopAllRoutines();
    driver.step();
    EXPECT_EQ(g_log.size(), 3u);

    t->startRoutine(t->frames(10, "c"));
    driver.step();
    obj->setActive(false);
    obj->setActive(true);
    driver.runFrames(3);
    // Switching the object off ends its routines for good; switching it on again doesn't resume
    // them, so c stays at its first entry.
    EXPECT_EQ(g_log.back(), "c0");
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    obj->setActive(false);
    auto h = t->startRoutine(t->frames(1, "x"));
    // The refusal shows as an unset handle plus a warning, which lets a caller tell it from a
    // routine that started.
    EXPECT_FALSE(h.isSet());
    EXPECT_TRUE(pf::Log::contains("inactive", pf::LogLevel::Warning));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEnd) {
    t->startRoutine(t->outer());
    // Starting runs the body straight away up to its first wait, through the awaited inner routine
    // as well, before any frame has passed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer-start", "inner-start"}));
    driver.runFrames(2);
    EXPECT_EQ(g_log.size(), 2u);
    driver.runFrames(1);  // 0.05 s is reached on frame 3
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    t->startRoutine(t->stopsItself());
    driver.runFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, RealtimeAndConditionWaits) {
    bool flag = false;
    t->startRoutine(t->realtime(0.1f));
    t->startRoutine(t->until(&flag));
    driver.runFrames(5);
    flag = true;
    driver.runFrames(2);
    // The 0.1 s wait is due on frame 6, and the flag set after frame 5 is first seen on frame 6
    // too.
    EXPECT_EQ(g_log, (std::vector<std::string>{"real@6", "until@6"}));  // both ready: start order
}

}  // namespace
