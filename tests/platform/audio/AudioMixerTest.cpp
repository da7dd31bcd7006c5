/*
 * Checks both sides of the mixer: render, which sums the started voices into interleaved stereo
 * samples, and advance, which ends voices as game time passes. The tests call the two directly
 * with chosen frame counts and frame times, so no audio device is needed and results can be
 * compared with numbers worked out by hand. Render alone decides what is heard, while isPlaying
 * and voiceCount are checked after advance. The last test runs both sides at once on two threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "platform/audio/AudioTestClips.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"

namespace {

using audiotest::level;
using audiotest::sine;
using audiotest::zeroCrossings;

constexpr int kRate = pf::AudioClip::kSampleRate;

// The buffer starts at 123, far outside the clipped output range, so a sample that render skips or
// adds to instead of overwriting stands out. Frame i fills out[2 * i] and out[2 * i + 1], one
// float for each channel.
std::vector<float> render(pf::AudioMixer& m, int frames, int rate = kRate) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 123.0f);
    m.render(out.data(), frames, rate);
    return out;
}

TEST(AudioMixerParameters, AreSetAndReadInDecibelsByName) {
    struct Case {
        float set;
        float read;
    };
    // Levels are held between -80 and 20 decibels and read back as held: -120 and minus infinity
    // read as -80, and 35 reads as 20.
    const Case cases[] = {{0, 0},
                          {-6.0206f, -6.0206f},
                          {-80, -80},
                          {-120, -80},
                          {-std::numeric_limits<float>::infinity(), -80},
                          {35, 20}};
    for (const Case& c : cases) {
        pf::AudioMixer m;
        EXPECT_TRUE(m.setFloat("Music Volume", c.set));
        float db = 99;
        EXPECT_TRUE(m.getFloat("Music Volume", db));
        EXPECT_FLOAT_EQ(db, c.read) << c.set;
        EXPECT_TRUE(m.getFloat("Audio Volume", db));
        EXPECT_FLOAT_EQ(db, 0) << "the other group is untouched";
    }
}

TEST(AudioMixerParameters, UnknownNamesAndNaNAreLogged) {
    pf::Log::clear();
    pf::Log::setQuiet(true);
    pf::AudioMixer m;
    EXPECT_FALSE(m.setFloat("Master Volume", -3));
    float db = 7;
    EXPECT_FALSE(m.getFloat("Master Volume", db));
    // A failed read leaves the caller's variable as it was.
    EXPECT_FLOAT_EQ(db, 7);
    EXPECT_TRUE(pf::Log::contains("Master Volume", pf::LogLevel::Warning));

    // NaN compares false with everything, so an ordinary range check can let it through. It is
    // accepted under a known name but stored as the lowest level, which keeps it out of the gain
    // and so out of the samples.
    EXPECT_TRUE(m.setFloat("Audio Volume", std::nanf("")));
    EXPECT_TRUE(m.getFloat("Audio Volume", db));
    EXPECT_FLOAT_EQ(db, -80);
    EXPECT_FLOAT_EQ(m.groupGain(&m.effects()), 0);
}

TEST(Decibels, ConvertToLinearGain) {
    EXPECT_FLOAT_EQ(pf::decibelsToGain(0), 1);
    // 20 * log10(gain) is the inverse of the conversion, so half gain, about -6.02 decibels, must
    // come back as 0.5.
    EXPECT_NEAR(pf::decibelsToGain(20.0f * std::log10(0.5f)), 0.5f, 1e-6f);
    EXPECT_NEAR(pf::decibelsToGain(-40), 0.01f, 1e-7f);
    // The formula alone would give 0.0001 here; the bottom of the scale is treated as true silence
    // instead.
    EXPECT_FLOAT_EQ(pf::decibelsToGain(-80), 0);
    EXPECT_FLOAT_EQ(pf::decibelsToGain(-std::numeric_limits<float>::infinity()), 0);
}

TEST(AudioMixerRender, GroupVolumesScaleOnlyTheirOwnVoices) {
    struct Case {
        float effectsDb, musicDb;
        float expected;  // effects voice 0.4 + music voice 0.2
    };
    const Case cases[] = {
        {0, 0, 0.6f},
        {20.0f * std::log10(0.5f), 0, 0.4f},  // 0.2 + 0.2
        {-80, 0, 0.2f},
        {0, -80, 0.4f},
        {-80, -80, 0.0f},
    };
    for (const Case& c : cases) {
        pf::AudioMixer m;
        m.setFloat("Audio Volume", c.effectsDb);
        m.setFloat("Music Volume", c.musicDb);
        // The fields are clip, two volume factors, pitch, loop flag and group; the last argument
        // is the frame in which the voice starts.
        m.start({level(0.4f, 1), 1, 1, 1, false, &m.effects()}, 0);
        m.start({level(0.2f, 1), 1, 1, 1, false, &m.music()}, 0);
        auto out = render(m, 64);
        EXPECT_NEAR(out[0], c.expected, 1e-5f) << c.effectsDb << " " << c.musicDb;
        EXPECT_NEAR(out[1], c.expected, 1e-5f);
        // Index 127 is the last float of 64 stereo frames, so the level is shown to hold to the
        // end of the buffer.
        EXPECT_NEAR(out[127], c.expected, 1e-5f);
    }
}

TEST(AudioMixerRender, MixesVoicesWithTheirVolumesAndClips) {
    pf::AudioMixer m;
    // Both volume factors multiply the clip: 0.5 * 0.5 = 0.25 here and 0.3 * 0.5 = 0.15 for the
    // next voice. A null group adds no scaling of its own.
    pf::VoiceId a = m.start({level(0.5f, 1), 0.5f, 1, 1, false, nullptr}, 0);
    m.start({level(0.3f, 1), 1, 0.5f, 1, false, nullptr}, 0);
    auto out = render(m, 16);
    EXPECT_NEAR(out[0], 0.25f + 0.15f, 1e-6f);
    m.setVolume(a, 1);
    out = render(m, 16);
    EXPECT_NEAR(out[0], 0.5f + 0.15f, 1e-6f);
    // The three voices now add up to 0.5 + 0.15 + 0.9 = 1.55, which has to come out as 1.
    m.start({level(0.9f, 1), 1, 1, 1, false, nullptr}, 0);
    out = render(m, 16);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is clipped";
    m.stopAll();
    out = render(m, 16);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(AudioMixerRender, PitchTwoDoublesTheZeroCrossings) {
    const int frames = kRate / 10;  // 0.1 s
    auto crossings = [&](float pitch, int deviceRate) {
        pf::AudioMixer m;
        m.start({sine(440, 1), 1, 1, pitch, false, nullptr}, 0);
        // A tenth of a second is rendered at the device's own rate, so the same tone should give
        // the same number of crossings at any rate. A sine crosses zero twice in a period: 44
        // periods make 88.
        auto out = render(m, deviceRate / 10, deviceRate);
        return zeroCrossings(out.data(), static_cast<std::size_t>(deviceRate / 10));
    };
    int normal = crossings(1, kRate);
    EXPECT_NEAR(normal, 88, 1);  // 440 Hz for 0.1 s
    EXPECT_NEAR(crossings(2, kRate), 2 * normal, 2);
    EXPECT_NEAR(crossings(0.5f, kRate), normal / 2, 2);
    EXPECT_NEAR(crossings(1, 48000), normal, 2) << "the device rate does not change the pitch";
    (void)frames;
}

TEST(AudioMixerRender, ResamplesByLinearInterpolation) {
    pf::AudioMixer m;
    // Pitch 0.5 moves half a sample per output frame, so every second frame lies midway between
    // two samples. Frame 7 is at position 3.5, where the last sample fades towards zero: half of
    // 0.6 is 0.3. Frame 8 is at position 4, past the end.
    m.start({pf::Synth::makeClip("ramp", {0.0f, 0.2f, 0.4f, 0.6f}), 1, 1, 0.5f, false, nullptr}, 0);
    auto out = render(m, 10);
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.0f};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << i;
}

TEST(AudioMixerRender, AClipEndsInTheOutputAndALoopWrapsAround) {
    pf::AudioMixer m;
    m.start({pf::Synth::makeClip("short", {0.5f, 0.5f, 0.5f}), 1, 1, 1, false, nullptr}, 0);
    m.start({pf::Synth::makeClip("loop", {0.1f, 0.1f}), 1, 1, 1, true, nullptr}, 0);
    auto out = render(m, 8);
    // Both voices sound in frame 2, the short clip's last: 0.5 + 0.1. From frame 3 on only the
    // loop is left, going round its two samples.
    EXPECT_NEAR(out[2 * 2], 0.6f, 1e-6f);
    EXPECT_NEAR(out[2 * 3], 0.1f, 1e-6f);
    EXPECT_NEAR(out[2 * 7], 0.1f, 1e-6f);
    out = render(m, 4);
    EXPECT_NEAR(out[0], 0.1f, 1e-6f) << "the loop goes on into the next buffer";
}

TEST(AudioMixerBookkeeping, VoicesEndAfterTheirLengthAtTheirPitch) {
    struct Case {
        float pitch;
        int frames;  // at 1/60 s, a 1 s clip
    };
    // The length in frames is 60 divided by the pitch. Nothing is rendered here, so voices end by
    // game time alone, even without a device asking for samples.
    for (Case c : {Case{1, 60}, Case{2, 30}, Case{0.5f, 120}}) {
        pf::AudioMixer m;
        pf::VoiceId id = m.start({level(0.1f, 1), 1, 1, c.pitch, false, nullptr}, 0);
        int ended = -1;
        // The limit turns a voice that does not end into a failed check, with ended still at -1,
        // instead of an endless loop.
        for (int f = 1; f <= 200 && ended < 0; ++f) {
            m.advance(1.0f / 60.0f, f);
            if (!m.isPlaying(id)) ended = f;
        }
        EXPECT_EQ(ended, c.frames) << c.pitch;
        EXPECT_EQ(m.voiceCount(), 0u);
    }
}

TEST(AudioMixerBookkeeping, StartFrameDoesNotCountAndLoopsPlayOn) {
    pf::AudioMixer m;
    // All three voices start in frame 5, so the advance for frame 5 takes nothing from them, and
    // even a clip of no length counts as playing until frame 6. The two-frame clip lasts through
    // frame 6 and ends in frame 7.
    pf::VoiceId zero = m.start({level(0, 0), 1, 1, 1, false, nullptr}, 5);
    pf::VoiceId loop = m.start({level(0.1f, 0.1f), 1, 1, 1, true, nullptr}, 5);
    pf::VoiceId twoFrames = m.start({level(0.1f, 2.0f / 60.0f), 1, 1, 1, false, nullptr}, 5);
    m.advance(1.0f / 60.0f, 5);
    EXPECT_TRUE(m.isPlaying(zero));
    m.advance(1.0f / 60.0f, 6);
    EXPECT_FALSE(m.isPlaying(zero));
    EXPECT_TRUE(m.isPlaying(twoFrames));
    m.advance(1.0f / 60.0f, 7);
    EXPECT_FALSE(m.isPlaying(twoFrames));
    for (int f = 7; f < 200; ++f) m.advance(1.0f / 60.0f, f);
    EXPECT_TRUE(m.isPlaying(loop));
    m.stop(loop);
    m.stop(loop);  // twice is harmless
    EXPECT_FALSE(m.isPlaying(loop));
    EXPECT_FALSE(m.isPlaying(0));
}

TEST(AudioMixerThreads, RenderingWhileTheGameChangesVoicesIsSafe) {
    pf::AudioMixer m;
    auto clip = sine(300, 0.05f);
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!done) m.render(buf.data(), 512, kRate);
    });
    std::vector<pf::VoiceId> ids;
    for (int f = 1; f <= 3000; ++f) {
        ids.push_back(m.start({clip, 0.2f, 1, 1.0f + static_cast<float>(f % 7) * 0.1f, false, &m.effects()}, f));
        // After f starts the index f / 2 is always in range. Beyond the first few frames it names
        // a voice that has already ended, so stopping an old id is tried under load too.
        if (f % 3 == 0) m.stop(ids[static_cast<std::size_t>(f) / 2]);
        m.setFloat("Audio Volume", -static_cast<float>(f % 80));
        m.advance(1.0f / 60.0f, f);
    }
    done = true;
    // The thread uses the mixer and the flag by reference, so it has to finish before they go out
    // of scope.
    device.join();
    // One voice starts per frame and a 0.05 s clip lasts at most 3 frames, so only a few can be
    // left. A larger count would mean that ended voices pile up.
    EXPECT_LT(m.voiceCount(), 10u);
}

}  // namespace
