/*
 * Drives an engine frame by frame from scripted input. The input calls append closures to a queue,
 * and step() applies them in order to the shared input state just before the engine's frame. A
 * second queue holds what must wait one frame more, which is how click() gets its release. The
 * other run methods are loops over step(), ended by a count, a time or a condition.
 */
#include "platform/HeadlessDriver.h"

#include <algorithm>

namespace pf {

HeadlessDriver::HeadlessDriver(Engine& engine, float frameTime) : engine_(&engine), frameTime_(frameTime) {}

void HeadlessDriver::start() {
    if (!engine_->started()) engine_->start();
}

void HeadlessDriver::step() {
    start();
    InputState& in = Input::state();
    // Clearing comes before the queued input is applied, or it would wipe this frame's presses.
    in.beginFrame();
    // The script runs before the queue is taken, so what it queues still counts for this same
    // frame.
    if (script_) script_(*this, engine_->clock().frameCount + 1);
    auto now = std::move(queued_);
    queued_ = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& f : now) f(in);
    engine_->frame(frameTime_);
    if (engine_->quitRequested() && !engine_->quitDelivered()) engine_->quit();
}

void HeadlessDriver::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void HeadlessDriver::runSeconds(double seconds) {
    start();
    // The tolerance keeps a clock sum that lands just short of the end from costing an extra
    // frame.
    double end = engine_->clock().time + seconds - kTimeEpsilon;
    while (engine_->clock().time < end) step();
}

bool HeadlessDriver::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    start();
    double end = engine_->clock().time + maxSeconds;
    while (engine_->clock().time < end) {
        step();
        if (condition()) return true;
    }
    // Also reached when maxSeconds is 0 or less, so a condition that already holds counts without
    // a frame.
    return condition();
}

void HeadlessDriver::movePointer(Vec2 p) {
    queued_.push_back([p](InputState& s) { s.pointer = p; });
}

void HeadlessDriver::pressMouse(int b) {
    if (b < 0 || b > 2) return;
    queued_.push_back([b](InputState& s) {
        // Pressing a button already held gives no second edge.
        if (!s.held[b]) s.pressed[b] = true;
        s.held[b] = true;
    });
}

void HeadlessDriver::releaseMouse(int b) {
    if (b < 0 || b > 2) return;
    queued_.push_back([b](InputState& s) {
        if (s.held[b]) s.released[b] = true;
        s.held[b] = false;
    });
}

void HeadlessDriver::click(Vec2 p, int b) {
    movePointer(p);
    pressMouse(b);
    if (b < 0 || b > 2) return;
    nextFrame_.push_back([b](InputState& s) {
        if (s.held[b]) s.released[b] = true;
        s.held[b] = false;
    });
}

void HeadlessDriver::touchDown(int id, Vec2 p) {
    queued_.push_back([id, p](InputState& s) { s.touches.push_back({id, p, Touch::Phase::Began}); });
}

void HeadlessDriver::touchMove(int id, Vec2 p) {
    queued_.push_back([id, p](InputState& s) {
        for (auto& t : s.touches)
            if (t.id == id) {
                t.position = p;
                t.phase = Touch::Phase::Moved;
            }
    });
}

void HeadlessDriver::holdTouch(int id, Vec2 p) {
    if (std::find(held_.begin(), held_.end(), id) != held_.end()) {
        touchMove(id, p);
        return;
    }
    held_.push_back(id);
    touchDown(id, p);
}

void HeadlessDriver::touchUp(int id) {
    // Forgetting the id lets a later holdTouch() put the finger down anew.
    held_.erase(std::remove(held_.begin(), held_.end(), id), held_.end());
    queued_.push_back([id](InputState& s) {
        for (auto& t : s.touches)
            if (t.id == id) t.phase = Touch::Phase::Ended;
    });
}

void HeadlessDriver::pressKey(Key k) {
    queued_.push_back([k](InputState& s) { s.keyPressed[static_cast<int>(k)] = true; });
}

void HeadlessDriver::scrollWheel(float amount) {
    queued_.push_back([amount](InputState& s) { s.wheel += amount; });
}

}  // namespace pf
