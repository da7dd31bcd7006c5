#pragma once
// A particle effect on a scene object. It emits and moves its particles itself
// on game time, in the object's local space (so scaling the object scales the
// effect), with its own random generator: looks never consume the game's
// Random draws. The window backend draws the particles from drawnParticles().
//
// One play runs `duration` seconds of emission (a burst at the start of every
// cycle plus `rate` per second), then the effect runs until its last particle
// has died; a looping effect emits until stopped. When an effect ends and its
// stop action says so, it switches its own object off.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/MaterialParams.h"
#include "platform/render/VisualRandom.h"

namespace pf {

class ParticleEffect : public ComponentOf<ParticleEffect> {
public:
    enum class StopAction { None, DisableObject };

    /// One live particle, in the object's local space.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        int frame = 0;
    };
    /// A particle as the backend draws it.
    struct Drawn {
        Vec2 world;   ///< world position of its centre
        float size;   ///< world width and height
        Color color;  ///< colour at its age
        int frame;    ///< index into sprites
    };

    /// Every setting at once, the way a scene builder writes an effect:
    /// `effect.configure({.duration = 0.1f, .burst = 14, .rate = 0, ...})`.
    /// Fields left out keep the defaults of a new effect; the order is the
    /// settings' order below.
    struct Def {
        float duration = 1;
        bool looping = false;
        bool playOnEnable = false;
        int burst = 0;
        float rate = 10;
        float speedMin = 1, speedMax = 1;
        float lifetimeMin = 1, lifetimeMax = 1;
        float sizeMin = 0.1f, sizeMax = 0.1f;
        Color startColor = Color::white();
        Color endColor = Color::white();
        Vec2 gravity{0, 0};
        float directionDegrees = 90;
        float spreadDegrees = 360;
        float emitRadius = 0;
        int maxParticles = 500;
        StopAction stopAction = StopAction::None;
        std::vector<std::string> sprites;
        int sortingOrder = 0;
    };
    /// Takes every setting of the definition.
    void configure(const Def& def);

    // ---- settings, chosen by the scene ----
    float duration = 1;         ///< seconds of emission per cycle
    bool looping = false;
    bool playOnEnable = false;  ///< start playing whenever the object is switched on
    int burst = 0;              ///< particles emitted at once when a cycle starts
    float rate = 10;            ///< particles per second while emitting
    float speedMin = 1, speedMax = 1;        ///< local units per second
    float lifetimeMin = 1, lifetimeMax = 1;  ///< seconds
    float sizeMin = 0.1f, sizeMax = 0.1f;    ///< local units
    Color startColor = Color::white();       ///< colour when born ...
    Color endColor = Color::white();         ///< ... blending to this when it dies
    Vec2 gravity{0, 0};                      ///< local units per second squared
    float directionDegrees = 90;  ///< centre of the emission cone (0 = +x, 90 = up)
    float spreadDegrees = 360;    ///< width of the cone
    float emitRadius = 0;         ///< particles start within this distance of the centre
    int maxParticles = 500;
    StopAction stopAction = StopAction::None;

    /// Sprite-sheet frames: a particle shows sprites[frame]. Every particle uses
    /// frameIndex unless randomFrame picks one per particle.
    std::vector<std::string> sprites;
    int frameIndex = 0;
    bool randomFrame = false;
    /// Sets the sprite of one frame slot, adding slots as needed.
    void setSprite(int slot, std::string spriteId);

    int sortingLayer = 0;
    int sortingOrder = 0;
    MaterialParams material;

    // ---- control ----
    /// Starts from the beginning unless already emitting. Refused while the
    /// object is switched off.
    void play();
    /// Ends emission; live particles fly on until they die.
    void stop();
    /// Removes every particle at once.
    void clear();
    /// True from play() until the effect has ended (emission over, no particle left).
    bool isPlaying() const { return running_; }
    bool isEmitting() const { return emitting_; }
    /// Seconds into the current cycle.
    double time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<Drawn> drawnParticles() const;

    /// Fixes the look's sequence (tests, repeatable captures).
    void seedRandom(std::uint64_t s) { random_.seed(s); }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void emit(int count);
    void simulate(float dt);
    void finish();

    std::vector<Particle> particles_;
    VisualRandom random_;
    double time_ = 0;
    double emitCarry_ = 0;
    long long startFrame_ = -1;
    bool running_ = false;
    bool emitting_ = false;
};

}  // namespace pf
