/*
 * Emits, moves and ages particles once per frame and turns them into drawable form on request.
 * play() fires the first burst, and onFrame() then simulates before it emits, so new particles
 * stay at age 0 until the next frame. Two flags carry the state: emission may be over while the
 * effect still runs, and it finishes once no particle is left.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace pf {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

// Frame choice, sorting layer and material are not part of the definition and keep their values,
// as do live particles.
void ParticleEffect::configure(const Def& d) {
    duration = d.duration;
    looping = d.looping;
    playOnEnable = d.playOnEnable;
    burst = d.burst;
    rate = d.rate;
    speedMin = d.speedMin;
    speedMax = d.speedMax;
    lifetimeMin = d.lifetimeMin;
    lifetimeMax = d.lifetimeMax;
    sizeMin = d.sizeMin;
    sizeMax = d.sizeMax;
    startColor = d.startColor;
    endColor = d.endColor;
    gravity = d.gravity;
    directionDegrees = d.directionDegrees;
    spreadDegrees = d.spreadDegrees;
    emitRadius = d.emitRadius;
    maxParticles = d.maxParticles;
    stopAction = d.stopAction;
    sprites = d.sprites;
    sortingOrder = d.sortingOrder;
}

void ParticleEffect::setSprite(int slot, std::string spriteId) {
    if (slot < 0) return;
    // Setting slot 3 on an empty list makes four slots, the first three with empty ids.
    if (sprites.size() <= static_cast<std::size_t>(slot)) sprites.resize(static_cast<std::size_t>(slot) + 1);
    sprites[static_cast<std::size_t>(slot)] = std::move(spriteId);
}

void ParticleEffect::play() {
    // After stop() this passes even while old particles live, so a new play adds to them.
    if (!isActiveAndEnabled() || emitting_) return;
    running_ = true;
    emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    startFrame_ = Time::frameCount();
    emit(burst);
}

void ParticleEffect::stop() { emitting_ = false; }

void ParticleEffect::clear() { particles_.clear(); }

void ParticleEffect::onEnable() {
    if (playOnEnable) play();
}

void ParticleEffect::onDisable() {
    // A hidden effect starts afresh when shown again.
    emitting_ = false;
    running_ = false;
    particles_.clear();
}

void ParticleEffect::emit(int count) {
    // Particles beyond the maximum are dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The spread is centred on the direction: 90 degrees with a spread of 60 gives 60 to 120.
        float angle = (directionDegrees + random_.range(-0.5f, 0.5f) * spreadDegrees) * kDegToRad;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        if (emitRadius > 0) {
            float a = random_.range(0.0f, 360.0f) * kDegToRad;
            // The square root evens out the density over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            float r = emitRadius * std::sqrt(random_.value());
            p.position = {std::cos(a) * r, std::sin(a) * r};
        }
        p.velocity = dir * random_.range(speedMin, speedMax);
        p.lifetime = random_.range(lifetimeMin, lifetimeMax);
        p.size = random_.range(sizeMin, sizeMax);
        int frames = static_cast<int>(sprites.size());
        p.frame = randomFrame ? random_.index(frames) : frameIndex;
        particles_.push_back(p);
    }
}

void ParticleEffect::simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleEffect::onFrame() {
    if (!running_ || Time::frameCount() == startFrame_) return;
    const float dt = Time::deltaTime();
    simulate(dt);
    if (emitting_) {
        const double before = time_;
        time_ += dt;
        const double end = std::max(duration, 0.0f);
        if (!looping && time_ + kTimeEpsilon >= end) {
            // Emit what the rest of the cycle owed, then stop emitting.
            emitCarry_ += static_cast<double>(rate) * std::max(end - before, 0.0);
            // Only the time left in the cycle counts: at rate 10, a 0.1 step taken at 0.95 of a 1
            // second cycle adds 0.5, not 1.
            emitting_ = false;
        } else {
            emitCarry_ += static_cast<double>(rate) * dt;
        }
        int n = static_cast<int>(emitCarry_);
        // The fraction is carried over: 2.5 owed emits 2 now and leaves 0.5 for the next frame.
        emitCarry_ -= n;
        emit(n);
        if (looping && end > 0) {
            // A long frame may span several cycles: at 1.2 with a duration of 0.5, two bursts fire
            // and 0.2 remains. A zero duration is kept out above, as the loop would never end.
            while (time_ + kTimeEpsilon >= end) {
                time_ -= end;
                emit(burst);
            }
        }
    }
    if (!emitting_ && particles_.empty()) finish();
}

void ParticleEffect::finish() {
    // Cleared first, so the effect already counts as ended when its object is switched off.
    running_ = false;
    if (stopAction == StopAction::DisableObject) object().setActive(false);
}

std::vector<ParticleEffect::Drawn> ParticleEffect::drawnParticles() const {
    std::vector<Drawn> out;
    if (particles_.empty()) return out;
    Placement w = object().worldPlacement();
    // One size has to stand for both axes: scales of 2 and 8 give 4. The absolute value keeps
    // mirrored objects, whose determinant is negative, out of a negative root.
    float scale = std::sqrt(std::fabs(w.a * w.d - w.b * w.c));
    out.reserve(particles_.size());
    for (const auto& p : particles_) {
        float t = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1.0f;
        Color c{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
        out.push_back({w.apply(p.position), p.size * scale, c, p.frame});
    }
    return out;
}

}  // namespace pf
