/*
 * Computes sounds sample by sample: tone() shapes a waveform and noise with an envelope, and
 * chord() and tune() add up several tones. The noise generator moves on with every sample, even
 * when a tone's noise share is 0, so equal results need the same seed and the same order of calls.
 * Sums are not clipped here.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace pf {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float envelopeAt(const Envelope& e, float t, float total) {
    float a = std::max(e.attack, 0.0f), d = std::max(e.decay, 0.0f), r = std::max(e.release, 0.0f);
    float sum = a + d + r;
    if (sum > total && sum > 0) {
        // Attack 0.1, decay 0.1 and release 0.2 in a 0.2 s tone give k = 0.5, so they become 0.05,
        // 0.05 and 0.1.
        float k = total / sum;
        a *= k;
        d *= k;
        r *= k;
    }
    float sustain = clamp01(e.sustain);
    // A zero attack or decay is never divided by, because its range of t is then empty.
    if (t < a) return t / a;
    if (t < a + d) return 1.0f + (sustain - 1.0f) * ((t - a) / d);
    float releaseStart = total - r;
    if (t < releaseStart) return sustain;
    if (r <= 0) return 0.0f;
    return sustain * clamp01((total - t) / r);
}

float wave(Waveform w, double phase) {  // phase in 0..1
    switch (w) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Saw: return static_cast<float>(2 * phase - 1);
        case Waveform::Noise: return 0.0f;  // noise is added by the caller
    }
    return 0.0f;
}

}  // namespace

// A zero state would stay zero through every shift and xor, so seed 0 is replaced.
Synth::Synth(std::uint64_t seed) : state_(seed ? seed : 0x5eedULL) {}

float Synth::noise() {
    // xorshift64*: cheap and good enough for hiss and crunch.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    std::uint64_t x = state_ * 0x2545F4914F6CDD1DULL;
    // The top 53 bits fit a double exactly; scaling maps them to 0..2, and subtracting 1 centres
    // them on zero.
    return static_cast<float>(static_cast<double>(x >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

std::vector<float> Synth::tone(const Tone& t) {
    const float seconds = std::max(t.seconds, 0.0f);
    const std::size_t n = static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate));
    std::vector<float> out(n);
    const double f0 = std::max(t.startHz, 0.0f);
    const double f1 = t.endHz > 0 ? t.endHz : f0;
    const float noiseShare = t.wave == Waveform::Noise ? 1.0f : clamp01(t.noise);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / AudioClip::kSampleRate;
        double u = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        // Equal times give equal frequency ratios: 200 to 800 Hz passes 400 Hz halfway. A start of
        // 0 Hz has no ratio, so the slide is then linear.
        double f = (f0 > 0 && f1 > 0) ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;
        float tonal = wave(t.wave, phase);
        float s = tonal * (1.0f - noiseShare) + noise() * noiseShare;
        out[i] = s * t.volume * envelopeAt(t.envelope, time, seconds);
        // Adding up phase step by step keeps the wave continuous while f changes; the next line
        // returns it to the 0..1 that wave() expects.
        phase += f / AudioClip::kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> Synth::chord(const std::vector<float>& hz, const Tone& shape) {
    std::vector<float> out;
    if (hz.empty()) return out;
    Tone t = shape;
    // Splitting the level keeps the summed peak within shape.volume: three notes at 0.6 get 0.2
    // each.
    t.volume = shape.volume / static_cast<float>(hz.size());
    for (float f : hz) {
        t.startHz = f;
        // Each note keeps the shape's sweep ratio: with 400 to 200 Hz, a 600 Hz note ends at 300
        // Hz.
        if (shape.endHz > 0 && shape.startHz > 0) t.endHz = f * (shape.endHz / shape.startHz);
        mixInto(out, tone(t));
    }
    return out;
}

std::vector<float> Synth::tune(const std::vector<Note>& notes, float bpm, const Tone& voice) {
    std::vector<float> out;
    if (bpm <= 0) return out;
    const double beat = 60.0 / bpm;
    double totalBeats = 0;
    for (const Note& n : notes) totalBeats += std::max(n.beats, 0.0f);
    out.assign(static_cast<std::size_t>(std::lround(totalBeats * beat * AudioClip::kSampleRate)), 0.0f);
    double at = 0;
    for (const Note& n : notes) {
        double len = std::max(n.beats, 0.0f) * beat;
        if (n.hz > 0 && len > 0) {
            Tone t = voice;
            t.startHz = n.hz;
            t.endHz = 0;
            t.seconds = static_cast<float>(len);
            std::vector<float> s = tone(t);
            // Each start is rounded from the exact running time, so rounding errors do not pile
            // up; the loop's bound on out drops a sample that rounding pushes past the end.
            std::size_t start = static_cast<std::size_t>(std::lround(at * AudioClip::kSampleRate));
            for (std::size_t i = 0; i < s.size() && start + i < out.size(); ++i) out[start + i] += s[i];
        }
        at += len;
    }
    return out;
}

void Synth::mixInto(std::vector<float>& dst, const std::vector<float>& src, float atSeconds) {
    std::size_t start = static_cast<std::size_t>(std::lround(std::max(atSeconds, 0.0f) * AudioClip::kSampleRate));
    // Only ever grows dst, so a short sound mixed into a longer one leaves the rest as it was.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i];
}

AudioClipRef Synth::makeClip(std::string name, std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples = std::move(samples);
    return c;
}

// Twelve semitones double the frequency: note 81 gives 880 Hz.
float Synth::noteHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

}  // namespace pf
