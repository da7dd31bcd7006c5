/*
 * Finds the current engine's mixer for callers that hold no engine, and advances its voices from
 * endFrame().
 */
#include "platform/audio/AudioModule.h"

namespace pf {

AudioMixer* AudioModule::currentMixer() {
    if (!Engine::exists()) return nullptr;
    auto* m = Engine::current().module<AudioModule>();
    return m ? &m->mixer() : nullptr;
}

AudioModule& AudioModule::install(Engine& engine) {
    if (auto* m = engine.module<AudioModule>()) return *m;
    return engine.addModule<AudioModule>();
}

void AudioModule::endFrame() {
    const ClockState& c = Engine::current().clock();
    // frameDelta is passed because deltaTime holds the fixed step inside a physics step.
    mixer_.advance(c.frameDelta, c.frameCount);
}

}  // namespace pf
