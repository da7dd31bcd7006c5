#pragma once
// The engine: the scene, the clock, the routines and the frame loop, with
// modules (physics, interface, audio, drawing backends) plugged into fixed
// moments of the frame. One engine exists at a time; Engine::current() is it.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace pf {

/// A facility that takes part in the frame. Every hook is optional.
class Module {
public:
    virtual ~Module() = default;
    /// After the scene's components were created and started for the first time.
    virtual void onSceneStarted() {}
    /// After input was read, before physics (pointer dispatch lives here).
    virtual void beginFrame() {}
    virtual void beforePhysicsStep() {}
    virtual void physicsStep(float /*dt*/) {}
    /// After the world stepped: contact delivery.
    virtual void afterPhysicsStep() {}
    /// After per-frame calls and routines (animations, audio bookkeeping).
    virtual void endFrame() {}
    virtual void draw() {}
    virtual void onObjectActivated(SceneObject&) {}
    virtual void onObjectDeactivated(SceneObject&) {}
    virtual void onComponentEnabled(Component&, bool /*enabled*/) {}
    virtual void onPause(bool /*paused*/) {}
};

struct RoutineEntry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    enum class WaitKind { None, Frame, GameTime, RealTime, Until } kind = WaitKind::None;
    double wakeAt = 0;
    long long suspendedFrame = 0;
    std::function<bool()> condition;
    bool finished = false;
    bool stopRequested = false;
    bool running = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Scene& scene() { return *scene_; }
    ClockState& clock() { return clock_; }

    template <class M, class... Args>
    M& addModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class M>
    M* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    /// Creates and starts the scene (see Component.h for the order).
    void start();
    bool started() const { return started_; }
    /// One frame of dt seconds (game and unscaled time alike).
    void frame(float dt);
    /// Physics steps without a frame (benchmarks).
    void physicsStepOnly();

    void pause(bool paused);
    /// Sends onQuit to every component once and marks the application as ending.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    /// Asks the loop to stop; the loop then calls quit().
    void requestQuit() { quitRequested_ = true; }
    bool quitDelivered() const { return quitDelivered_; }

    // ---- routines ----
    RoutineHandle startRoutine(Component& owner, Routine r);
    void stopRoutine(RoutineHandle h);
    void stopRoutinesOf(Component& owner);
    bool isRoutineRunning(RoutineHandle h) const;
    std::size_t routineCount() const;
    RoutineEntry* runningRoutine() const { return running_; }

    // ---- life cycle plumbing used by SceneObject and Component ----
    void objectsActivated(const std::vector<SceneObject*>& objects);
    void objectsDeactivated(const std::vector<SceneObject*>& objects);
    void componentAttached(Component& c);
    void componentEnabledChanged(Component& c, bool on);
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

    /// Per-frame listener for drivers and tests, called after routines.
    std::function<void()> afterFrameHook;

private:
    void createComponent(Component& c);
    void runPendingStarts();
    void resumeRoutines();
    void destroyEntry(RoutineEntry& e);
    void physicsSteps();

    std::unique_ptr<Scene> scene_;
    ClockState clock_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<Component*> live_;          ///< created components, creation order
    /// The created components that have a per-frame or per-step call, in
    /// creation order (the others need not be visited every frame).
    std::vector<Component*> frameLive_;
    std::vector<Component*> stepLive_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::unordered_map<std::uint64_t, RoutineEntry*> routineById_;
    std::uint64_t nextRoutineId_ = 1;
    RoutineEntry* running_ = nullptr;
    std::size_t nextComponentSerial_ = 1;
    bool started_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool paused_ = false;
};

}  // namespace pf
