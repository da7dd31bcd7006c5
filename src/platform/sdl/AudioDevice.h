#pragma once
// The sound card: interleaved stereo float output, filled from SDL's audio
// thread by a render function. When no device can be opened the game plays
// silent, with one warning in the log.
#include <SDL.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace pf::sdl {

class AudioDevice {
public:
    /// Fills `frames` stereo frames (2 * frames floats) at `sampleRate`. Runs on
    /// the audio thread.
    using RenderFn = std::function<void(float* interleavedStereo, int frames, int sampleRate)>;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default device and starts it. False (and one warning) when
    /// there is none; the game then plays silent.
    bool open(RenderFn render);
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    /// Frames handed to the device so far (tests check the callback runs).
    long long framesRendered() const { return frames_.load(); }

private:
    static void callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    bool initedSubsystem_ = false;
    RenderFn render_;
    std::atomic<long long> frames_{0};
};

}  // namespace pf::sdl
