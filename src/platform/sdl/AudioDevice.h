#pragma once
// The sound card: interleaved stereo float output, filled from SDL's audio
// thread by a render function. When no device can be opened the game plays
// silent, with one warning in the log.
#include <SDL.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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
    /// The same on a thread of its own: finding out that there is no sound
    /// card takes a tenth of a second or more, which the window's first
    /// frame need not wait for. finishOpen() waits for it and logs.
    void openInBackground(RenderFn render);
    /// Waits for an open started in the background (if any) and logs its
    /// warning; returns whether the device is open.
    bool finishOpen();
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    /// Frames handed to the device so far (tests check the callback runs).
    long long framesRendered() const { return frames_.load(); }

private:
    static void callback(void* self, Uint8* stream, int len);
    /// Opens and starts the device; on failure `error` says why.
    bool openDevice(std::string& error);

    std::thread opener_;
    std::string openError_;

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    bool initedSubsystem_ = false;
    RenderFn render_;
    std::atomic<long long> frames_{0};
};

}  // namespace pf::sdl
