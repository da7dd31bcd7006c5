#pragma once
// Runs the engine without a window: a fixed frame time, scripted pointer,
// touches and keys. Same seed and same script give the same run.
#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace pf {

class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, float frameTime = 1.0f / 60.0f);

    float frameTime() const { return frameTime_; }
    void setFrameTime(float dt) { frameTime_ = dt; }

    /// Starts the scene if it has not started yet.
    void start();
    /// One frame: applies the queued input, then runs the engine's frame.
    void step();
    void runFrames(int frames);
    /// Runs frames until game time has advanced by at least this much.
    void runSeconds(double seconds);
    /// Runs until the condition holds (checked after each frame) or the time is
    /// up; true when the condition was met.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds);

    // ---- scripted input, applied at the next frame ----
    void movePointer(Vec2 screen);
    void pressMouse(int button = 0);
    void releaseMouse(int button = 0);
    /// Press now, release one frame later.
    void click(Vec2 screen, int button = 0);
    void touchDown(int id, Vec2 screen);
    void touchMove(int id, Vec2 screen);
    void touchUp(int id);
    /// A finger kept on the screen: puts it down at the first call, moves it after.
    void holdTouch(int id, Vec2 screen);
    void pressKey(Key k);
    void scrollWheel(float amount);
    /// Called before every frame with the frame's number (from 1), to script input.
    void setScript(std::function<void(HeadlessDriver&, long long frame)> script) { script_ = std::move(script); }

    Engine& engine() { return *engine_; }

private:
    Engine* engine_;
    float frameTime_;
    std::vector<std::function<void(InputState&)>> queued_;
    std::vector<std::function<void(InputState&)>> nextFrame_;
    std::function<void(HeadlessDriver&, long long)> script_;
    std::vector<int> held_;  ///< touches put down by holdTouch and not lifted
};

}  // namespace pf
