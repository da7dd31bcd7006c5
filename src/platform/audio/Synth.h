#pragma once
// The game's own sound maker: every clip is generated at start from tones,
// sweeps, noise, chords and little tunes, so no sound files are shipped.
// Its noise comes from its own generator, never from the game's Random.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pf {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack-decay-sustain-release, in seconds (sustain is a level 0..1). When the
/// three times do not fit into a tone they are shortened in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// One tone: a waveform whose frequency slides from startHz to endHz
/// (exponentially, so a sweep sounds even), with white noise mixed in.
struct Tone {
    Waveform wave = Waveform::Sine;
    float startHz = 440;
    float endHz = 0;  ///< 0: no sweep
    float seconds = 0.2f;
    float volume = 0.5f;  ///< peak level 0..1
    float noise = 0;      ///< share of white noise, 0..1
    Envelope envelope;
};

/// A note of a tune: a frequency (0 for a rest) held for a number of beats.
struct Note {
    float hz = 0;
    float beats = 1;
};

class Synth {
public:
    explicit Synth(std::uint64_t seed = 0x5eedULL);

    /// Samples of one tone at AudioClip::kSampleRate.
    std::vector<float> tone(const Tone& t);
    /// Several tones of the same shape sounding together; each at volume / count.
    std::vector<float> chord(const std::vector<float>& hz, const Tone& shape);
    /// Notes one after another at `bpm` beats a minute, each played with the
    /// shape of `voice` (its frequency and length replaced by the note's). The
    /// tune is exactly as long as its beats and every note fades within its own
    /// time, so a looping source repeats it without a click.
    std::vector<float> tune(const std::vector<Note>& notes, float bpm, const Tone& voice);

    /// Adds `src` into `dst` starting at `atSeconds`, growing `dst` as needed.
    static void mixInto(std::vector<float>& dst, const std::vector<float>& src, float atSeconds = 0);
    /// Wraps samples into a named clip.
    static AudioClipRef makeClip(std::string name, std::vector<float> samples);
    /// Frequency of a MIDI note number (69 is A4, 440 Hz).
    static float noteHz(int midiNote);

private:
    float noise();
    std::uint64_t state_;
};

}  // namespace pf
