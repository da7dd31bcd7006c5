/*
 * Feeds SDL's audio callback from a render function, with the device opened on a worker thread.
 * finishOpen() joins that thread before the error text is read, and close() goes through it too,
 * so device_ is settled before it is shut down.
 */
#include "platform/sdl/AudioDevice.h"

#include <cstring>
#include <string>

#include "platform/Log.h"

namespace pf::sdl {

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open(RenderFn render) {
    openInBackground(std::move(render));
    return finishOpen();
}

void AudioDevice::openInBackground(RenderFn render) {
    // Ends any earlier opening and playback first, so render_ isn't replaced while a callback may
    // be using it.
    close();
    render_ = std::move(render);
    openError_.clear();
    opener_ = std::thread([this] { openDevice(openError_); });
}

bool AudioDevice::finishOpen() {
    if (opener_.joinable()) {
        opener_.join();
        if (!openError_.empty()) Log::warning("No audio device (" + openError_ + "); playing without sound");
        openError_.clear();
    }
    return isOpen();
}

bool AudioDevice::openDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    initedSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
        return false;
    }
    // SDL opens devices paused, so the rate, which may differ from the 44100 asked for, is stored
    // before the first callback.
    rate_ = have.freq;
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    finishOpen();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
    if (initedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
    }
}

void AudioDevice::callback(void* self, Uint8* stream, int len) {
    auto* d = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, so 8192 bytes make 1024 frames. The buffer is zeroed next, so a
    // missing or partial render gives silence.
    int frames = len / static_cast<int>(2 * sizeof(float));
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (d->render_) d->render_(out, frames, d->rate_);
    d->frames_ += frames;
}

}  // namespace pf::sdl
