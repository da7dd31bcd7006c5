#pragma once
// The clock. Game time and unscaled time advance alike (nothing scales time).
namespace pf {

struct ClockState {
    double time = 0;           ///< game seconds since start, at the current frame
    double unscaledTime = 0;
    double fixedTime = 0;      ///< game time of the last physics step
    float deltaTime = 0;       ///< last frame's game time (0.02 inside a physics step)
    float unscaledDeltaTime = 0;
    float frameDelta = 0;      ///< last frame's game time, also inside a physics step
    bool inPhysicsStep = false;
    long long frameCount = 0;
};

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// Game time in seconds since start, as a float (what the game compares).
    static float time();
    static double timePrecise();
    static float unscaledTime();
    /// Game time of the last frame (the fixed step inside a physics step).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedStep; }
    static long long frameCount();
    static const ClockState& state();
};

}  // namespace pf
