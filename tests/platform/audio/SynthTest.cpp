/*
 * Checks generated sounds by measuring them: the number of samples for length, the largest
 * magnitude for level and the sign changes for frequency. The synth returns plain mono samples, so
 * crossings are counted with a stride of 1, and makeClip wraps such samples into a named clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioTestClips.h"
#include "platform/Random.h"
#include "platform/audio/Synth.h"

namespace {

using audiotest::zeroCrossings;
constexpr int kRate = pf::AudioClip::kSampleRate;

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

TEST(Synth, ToneHasItsLengthLevelAndFrequency) {
    pf::Synth synth;
    pf::Tone t;
    t.startHz = 440;
    t.seconds = 0.5f;
    t.volume = 0.6f;
    t.envelope = {0.01f, 0.0f, 1.0f, 0.01f};
    auto s = synth.tone(t);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(kRate / 2));
    EXPECT_NEAR(peak(s), 0.6f, 0.01f);
    // 440 periods a second for half a second give 220 periods with two crossings each, so 440 in
    // all.
    EXPECT_NEAR(zeroCrossings(s.data(), s.size(), 1), 440, 3);
    EXPECT_NEAR(s.back(), 0.0f, 0.01f) << "the release fades to silence";
}

TEST(Synth, SweepRisesInPitch) {
    pf::Synth synth;
    pf::Tone t;
    t.wave = pf::Waveform::Square;
    t.startHz = 200;
    t.endHz = 800;
    t.seconds = 1;
    auto s = synth.tone(t);
    std::size_t half = s.size() / 2;
    int first = zeroCrossings(s.data(), half, 1);
    int second = zeroCrossings(s.data() + half, half, 1);
    // An even sweep from 200 to 800 averages 350 Hz in the first half and 650 Hz in the second, a
    // ratio of about 1.86, so 1.5 leaves room for counting errors.
    EXPECT_GT(second, first * 3 / 2);
}

TEST(Synth, NoiseUsesItsOwnGeneratorAndRepeatsFromTheSameSeed) {
    pf::Random::seed(3);
    pf::Tone t;
    t.wave = pf::Waveform::Noise;
    t.seconds = 0.1f;
    auto a = pf::Synth(7).tone(t);
    auto b = pf::Synth(7).tone(t);
    // No draws since the seeding above: making noise must not shift the shared random sequence
    // that the game uses.
    EXPECT_EQ(pf::Random::drawCount(), 0u);
    EXPECT_EQ(a, b);
    EXPECT_GT(zeroCrossings(a.data(), a.size(), 1), 500);
    EXPECT_LE(peak(a), 0.5f);
}

TEST(Synth, ChordSumsItsNotesWithinTheVolume) {
    pf::Synth synth;
    pf::Tone t;
    t.seconds = 0.3f;
    t.volume = 0.6f;
    auto s = synth.chord({pf::Synth::noteHz(60), pf::Synth::noteHz(64), pf::Synth::noteHz(67)}, t);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(0.3 * kRate)));
    // Three notes at full volume could add up to three times 0.6, so the sum has to be scaled to
    // stay within the volume asked for.
    EXPECT_LE(peak(s), 0.6f + 1e-5f);
    EXPECT_GT(peak(s), 0.2f);
}

TEST(Synth, TuneLastsItsBeatsAndLoopsWithoutAClick) {
    pf::Synth synth;
    pf::Tone voice;
    voice.wave = pf::Waveform::Triangle;
    voice.volume = 0.4f;
    // A frequency of 0 is a rest. At 120 beats a minute a beat is half a second, so the rest fills
    // the second half-second of a two-second tune.
    std::vector<pf::Note> notes = {{pf::Synth::noteHz(69), 1}, {0, 1}, {pf::Synth::noteHz(72), 2}};
    auto s = synth.tune(notes, 120, voice);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(2 * kRate));  // 4 beats at 120 a minute
    EXPECT_NEAR(s.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
    // The rest is silent.
    EXPECT_FLOAT_EQ(peak(std::vector<float>(s.begin() + kRate / 2 + 10, s.begin() + kRate - 10)), 0.0f);
}

TEST(Synth, NoteNumbersAndClips) {
    EXPECT_FLOAT_EQ(pf::Synth::noteHz(69), 440.0f);
    // Twelve note numbers up is an octave, which doubles the frequency.
    EXPECT_NEAR(pf::Synth::noteHz(81), 880.0f, 1e-3f);
    auto clip = pf::Synth::makeClip("Pop", std::vector<float>(kRate / 4, 0.0f));
    EXPECT_EQ(clip->name, "Pop");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    std::vector<float> dst;
    // The offset is in seconds: the two samples land at index kRate and the one after it, and the
    // empty target grows to hold them.
    pf::Synth::mixInto(dst, {1, 1}, 1.0f);
    EXPECT_EQ(dst.size(), static_cast<std::size_t>(kRate + 2));
    EXPECT_FLOAT_EQ(dst[kRate], 1.0f);
}

}  // namespace
