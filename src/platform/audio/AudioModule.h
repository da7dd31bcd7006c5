#pragma once
// The engine's audio facility: owns the mixer and runs its game-time
// bookkeeping at the end of every frame. Installed once on the engine before
// the scene is built (the scene routes sources to the mixer's groups).
//
// A window backend that opens a device calls mixer().render() from its audio
// thread; it must close the device before the engine (and so this module) goes.
#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"

namespace pf {

class AudioModule : public Module {
public:
    AudioMixer& mixer() { return mixer_; }

    /// The installed module's mixer, or nullptr without an engine or module.
    static AudioMixer* currentMixer();
    /// Adds the module to the engine unless it has one already.
    static AudioModule& install(Engine& engine);

    void endFrame() override;

private:
    AudioMixer mixer_;
};

}  // namespace pf
