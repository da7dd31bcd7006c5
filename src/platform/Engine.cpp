/*
 * Drives the scene through its life: components are created, enabled and started, then a frame
 * moves the clock, runs the fixed physics steps, the per-frame calls and last the waiting
 * routines. A component entering an active object goes through createComponent, which lists it as
 * live, and onStart is queued in pendingStart_ until runPendingStarts reaches it. Routines are
 * coroutines: an awaiter notes in the running entry what it waits for, and resumeRoutines
 * continues it once that is met. Game code called from here may create objects, switch them off or
 * stop routines, so state is checked again after such calls.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"

namespace pf {

namespace {
Engine* g_current = nullptr;
}

// ---------------------------------------------------------------- clock

float Time::time() { return static_cast<float>(Engine::current().clock().time); }
double Time::timePrecise() { return Engine::current().clock().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::current().clock().unscaledTime); }
float Time::deltaTime() { return Engine::current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
long long Time::frameCount() { return Engine::current().clock().frameCount; }
const ClockState& Time::state() { return Engine::current().clock(); }

// ---------------------------------------------------------------- engine

Engine::Engine() : scene_(std::make_unique<Scene>(*this)) {
    assert(!g_current && "one engine at a time");
    g_current = this;
}

Engine::~Engine() {
    // Coroutine frames go first, while the components their locals may refer to still exist.
    for (auto& e : routines_)
        if (e->root) e->root.destroy();
    routines_.clear();
    routineById_.clear();
    // Components go before the modules they may still talk to while destroyed.
    live_.clear();
    frameLive_.clear();
    stepLive_.clear();
    pendingStart_.clear();
    scene_.reset();
    modules_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
    assert(g_current && "no engine");
    return *g_current;
}
bool Engine::exists() { return g_current != nullptr; }

// Before the start a component only gets its serial, as start() creates the whole scene in order.
// Later it is created and enabled at once if its object is active. The second activity check is
// needed because onCreate may have switched the object off.
void Engine::componentAttached(Component& c) {
    c.serial_ = nextComponentSerial_++;
    if (started_ && c.object_->activeInHierarchy()) {
        createComponent(c);
        if (c.enabled_ && c.object_->activeInHierarchy()) {
            c.onEnable();
            for (auto& m : modules_) m->onComponentEnabled(c, true);
        }
    }
}

void Engine::createComponent(Component& c) {
    if (c.created_) return;
    // Set before onCreate, so a nested activation from inside it cannot create the component
    // twice.
    c.created_ = true;
    live_.push_back(&c);
    if (c.wantsFrame_) frameLive_.push_back(&c);
    if (c.wantsStep_) stepLive_.push_back(&c);
    c.onCreate();
    // onCreate may have disabled the component or, by toggling it, already queued its start;
    // startPending_ keeps it in the queue once.
    if (!c.started_ && !c.startPending_ && c.enabled_) {
        c.startPending_ = true;
        pendingStart_.push_back(&c);
    }
}

void Engine::start() {
    if (started_) return;
    // Set before any component is created, so objects added by an onCreate take the path for later
    // arrivals.
    started_ = true;
    // Objects built before the start: create in scene order.
    objectsActivated(scene_->sceneOrder());
    runPendingStarts();
    for (auto& m : modules_) m->onSceneStarted();
}

// The one walk of the life cycle for objects that become active, at the start
// and later: each component is created, queued for its start and enabled in
// order, unless an earlier call has switched its object off again.
void Engine::objectsActivated(const std::vector<SceneObject*>& objects) {
    for (auto* o : objects) {
        if (!o->activeInHierarchy()) continue;
        // The size is read again on each pass, since a callback may add components to this object.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (!o->activeInHierarchy()) break;
            createComponent(c);
            if (c.enabled_ && o->activeInHierarchy()) {
                // Covers a component created earlier but never started: one that was disabled
                // then, or whose queued start was dropped because its object had gone inactive.
                if (!c.started_ && !c.startPending_) {
                    c.startPending_ = true;
                    pendingStart_.push_back(&c);
                }
                c.onEnable();
                for (auto& m : modules_) m->onComponentEnabled(c, true);
            }
        }
        if (o->activeInHierarchy())
            for (auto& m : modules_) m->onObjectActivated(*o);
    }
}

// Components that were never created are skipped, as they had no onEnable to undo. Routines stop
// before onDisable runs, and modules hear of the object after its components.
void Engine::objectsDeactivated(const std::vector<SceneObject*>& objects) {
    for (auto* o : objects) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (!c.created_) continue;
            stopRoutinesOf(c);
            if (c.enabled_) {
                c.onDisable();
                for (auto& m : modules_) m->onComponentEnabled(c, false);
            }
        }
        for (auto& m : modules_) m->onObjectDeactivated(*o);
    }
}

// While the object is inactive, or before the start, only the flag changes; objectsActivated reads
// it later. Disabling a component here leaves its routines running, unlike switching off its
// object.
void Engine::componentEnabledChanged(Component& c, bool on) {
    if (!started_ || !c.created_ || !c.object_->activeInHierarchy()) return;
    if (on) {
        if (!c.started_ && !c.startPending_) {
            c.startPending_ = true;
            pendingStart_.push_back(&c);
        }
        c.onEnable();
    } else {
        c.onDisable();
    }
    for (auto& m : modules_) m->onComponentEnabled(c, on);
}

void Engine::runPendingStarts() {
    // Starts may switch on more objects, which queue more starts.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // The queue is emptied first, because onStart may push to pendingStart_ while the batch is
        // being walked.
        batch.swap(pendingStart_);
        for (auto* c : batch) {
            // Cleared even when the start is skipped, so the component can be queued again when it
            // next becomes active.
            c->startPending_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->onStart();
        }
    }
}

// Runs as many whole steps as fit between fixedTime and the game time; the rest carries over. If
// the step were 0.02 s, a first frame of 0.05 s would run two steps and leave 0.01 s for the next.
// The epsilon keeps rounding from putting off a step that is due.
void Engine::physicsSteps() {
    const double step = Time::kFixedStep;
    while (clock_.fixedTime + step <= clock_.time + kTimeEpsilon) {
        clock_.fixedTime += step;
        physicsStepOnly();
    }
}

void Engine::physicsStepOnly() {
    clock_.inPhysicsStep = true;
    // Step code reads the fixed step as its delta time; the frame's own value is put back from
    // frameDelta afterwards.
    clock_.deltaTime = Time::kFixedStep;
    for (auto& m : modules_) m->beforePhysicsStep();
    // The count is taken once, so components created during the step are not visited in it.
    for (std::size_t i = 0, n = stepLive_.size(); i < n; ++i) {
        Component* c = stepLive_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->onPhysicsStep();
    }
    for (auto& m : modules_) m->physicsStep(Time::kFixedStep);
    for (auto& m : modules_) m->afterPhysicsStep();
    clock_.inPhysicsStep = false;
    clock_.deltaTime = clock_.frameDelta;
    // Objects switched on by step or contact code get onStart before the next step of the same
    // frame.
    runPendingStarts();
}

// The first call starts the scene before the clock moves. A negative dt counts as 0, so time never
// runs backwards here.
void Engine::frame(float dt) {
    if (!started_) start();
    if (dt < 0) dt = 0;
    ++clock_.frameCount;
    clock_.time += dt;
    clock_.unscaledTime += dt;
    clock_.deltaTime = dt;
    clock_.frameDelta = dt;
    clock_.unscaledDeltaTime = dt;

    for (auto& m : modules_) m->beginFrame();
    runPendingStarts();
    physicsSteps();
    runPendingStarts();
    // Components created by an onFrame call lie past n; they start and get their first onFrame in
    // the next frame.
    for (std::size_t i = 0, n = frameLive_.size(); i < n; ++i) {
        Component* c = frameLive_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->onFrame();
    }
    resumeRoutines();
    for (auto& m : modules_) m->endFrame();
    if (afterFrameHook) afterFrameHook();
}

// Modules are told before the components, and a repeated call with the same value does nothing.
void Engine::pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& m : modules_) m->onPause(paused);
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (live_[i]->isActiveAndEnabled()) live_[i]->onPause(paused);
}

void Engine::quit() {
    quitRequested_ = true;
    // requestQuit() only sets the flag, so delivery has its own one; a second quit() sends no
    // second onQuit.
    if (quitDelivered_) return;
    quitDelivered_ = true;
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (live_[i]->isActiveAndEnabled()) live_[i]->onQuit();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, Routine r) {
    if (!r.valid()) return {};
    if (!owner.object_ || !owner.object_->activeInHierarchy()) {
        Log::warning("Routine not started: object '" + (owner.object_ ? owner.object_->name() : std::string("?")) +
                     "' is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->root = r.release();
    entry->root.promise().entry = entry.get();
    entry->leaf = entry->root;
    // The entry lives on the heap, so this pointer holds when routines_ grows during the resume
    // below.
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    routineById_[e->id] = e;
    ++owner.liveRoutines_;
    RoutineHandle h{e->id};

    // A routine may start another while it runs; the outer one must be current again afterwards,
    // or its next wait would be noted in the wrong entry.
    RoutineEntry* outer = running_;
    running_ = e;
    e->running = true;
    e->kind = RoutineEntry::WaitKind::None;
    e->leaf.resume();
    e->running = false;
    running_ = outer;
    if (e->root.done() || e->stopRequested) destroyEntry(*e);
    return h;
}

// Ends the routine but leaves the entry in routines_, so loops over that list stay valid;
// resumeRoutines drops it later. The finished flag comes first, so destructors in the coroutine
// frame that stop the routine again do nothing.
void Engine::destroyEntry(RoutineEntry& e) {
    if (e.finished) return;
    e.finished = true;
    if (e.root) {
        e.root.destroy();
        e.root = {};
    }
    e.leaf = {};
    e.condition = nullptr;
    if (e.owner) --e.owner->liveRoutines_;
    routineById_.erase(e.id);
}

void Engine::stopRoutine(RoutineHandle h) {
    auto it = routineById_.find(h.id);
    if (it == routineById_.end()) return;
    RoutineEntry& e = *it->second;
    if (e.running)
        e.stopRequested = true;  // its frame is on the stack: end it when it suspends
    else
        destroyEntry(e);
}

void Engine::stopRoutinesOf(Component& owner) {
    // The count spares a walk over all routines for components that have none.
    if (owner.liveRoutines_ <= 0) return;
    for (auto& e : routines_) {
        if (e->finished || e->owner != &owner) continue;
        if (e->running)
            e->stopRequested = true;
        else
            destroyEntry(*e);
    }
}

// A routine told to stop while it is running still counts until it suspends or ends.
bool Engine::isRoutineRunning(RoutineHandle h) const { return routineById_.count(h.id) != 0; }
std::size_t Engine::routineCount() const { return routineById_.size(); }

void Engine::resumeRoutines() {
    const long long frame = clock_.frameCount;
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        // A wait begun in this frame is not looked at before the next: a routine started in
        // onFrame of frame 7 that waits one frame resumes in frame 8, not at the end of frame 7.
        if (e->finished || e->suspendedFrame >= frame) continue;
        bool ready = false;
        switch (e->kind) {
            case RoutineEntry::WaitKind::None:
            case RoutineEntry::WaitKind::Frame: ready = true; break;
            case RoutineEntry::WaitKind::GameTime: ready = clock_.time + kTimeEpsilon >= e->wakeAt; break;
            case RoutineEntry::WaitKind::RealTime: ready = clock_.unscaledTime + kTimeEpsilon >= e->wakeAt; break;
            case RoutineEntry::WaitKind::Until: ready = !e->condition || e->condition(); break;
        }
        if (!ready || e->finished) continue;
        running_ = e;
        e->running = true;
        e->kind = RoutineEntry::WaitKind::None;
        e->condition = nullptr;
        // Continues the innermost coroutine, which may be a routine awaited by the root.
        e->leaf.resume();
        e->running = false;
        running_ = nullptr;
        if (e->root.done() || e->stopRequested) destroyEntry(*e);
    }
    // Drop finished entries, keeping start order.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->finished; }),
                    routines_.end());
}

// ---------------------------------------------------------------- awaiters

namespace {
// Records the coroutine that suspends as the leaf to resume, while root remains the outermost one,
// which owns the entry's end.
RoutineEntry& suspendingEntry(std::coroutine_handle<> h) {
    Engine& eng = Engine::current();
    RoutineEntry* e = eng.runningRoutine();
    assert(e && "a routine waits outside the engine");
    e->leaf = h;
    e->suspendedFrame = eng.clock().frameCount;
    return *e;
}
}  // namespace

// Waits on game time: 2 seconds begun at time 10 end in the first frame whose time reaches 12,
// within the epsilon.
void Wait::await_suspend(std::coroutine_handle<> h) const noexcept {
    RoutineEntry& e = suspendingEntry(h);
    e.kind = RoutineEntry::WaitKind::GameTime;
    e.wakeAt = Engine::current().clock().time + seconds;
}

void WaitRealtime::await_suspend(std::coroutine_handle<> h) const noexcept {
    RoutineEntry& e = suspendingEntry(h);
    e.kind = RoutineEntry::WaitKind::RealTime;
    e.wakeAt = Engine::current().clock().unscaledTime + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const noexcept {
    RoutineEntry& e = suspendingEntry(h);
    e.kind = RoutineEntry::WaitKind::Frame;
}

// The condition is kept in the entry and asked once per frame, from the next frame on.
void WaitUntil::await_suspend(std::coroutine_handle<> h) const noexcept {
    RoutineEntry& e = suspendingEntry(h);
    e.kind = RoutineEntry::WaitKind::Until;
    e.condition = condition;
}

// An awaited routine hands control straight to its parent. A root has no continuation, so control
// returns to whoever called resume(), which then finds it done and destroys the entry.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto cont = h.promise().continuation;
    if (cont) return cont;
    return std::noop_coroutine();
}

// The error is logged and goes no further; the routine then reaches its final suspend like one
// that ended normally, so an awaiting parent is resumed.
void Routine::promise_type::unhandled_exception() {
    Log::error("A timed routine ended with an error");
}

// Awaiting a routine starts it at once, within the same entry, and notes the parent to continue
// when it ends.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    h_.promise().continuation = parent;
    return h_;
}

// ---------------------------------------------------------------- component

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Changed before the engine is told, so onEnable and onDisable already see the new state.
    // Templates only store the flag.
    enabled_ = on;
    if (object_ && !object_->isTemplate()) object_->scene().engine().componentEnabledChanged(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine r) { return Engine::current().startRoutine(*this, std::move(r)); }
void Component::stopRoutine(RoutineHandle h) { Engine::current().stopRoutine(h); }
void Component::stopAllRoutines() { Engine::current().stopRoutinesOf(*this); }

}  // namespace pf
