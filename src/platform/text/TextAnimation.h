#pragma once
// The motion of characters inside <wave> and <bounce>: an offset per
// character that the window backend adds when it draws the glyph. It runs on
// unscaled time, so it keeps moving when the game's clock is held.
#include "platform/Math.h"

namespace pf {

enum class TextEffect { None, Wave, Bounce };

class TextAnimation {
public:
    /// Characters of one wave crest are this many characters apart.
    static constexpr float kWaveCharsPerCycle = 8.0f;
    /// Wave: a smooth up-and-down swell travelling along the text.
    static constexpr float kWaveSpeed = 2.0f;         ///< cycles per second
    static constexpr float kWaveAmplitude = 0.08f;    ///< times the font size
    /// Bounce: each character hops up and lands, one after another.
    static constexpr float kBounceSpeed = 1.5f;       ///< hops per second
    static constexpr float kBounceAmplitude = 0.12f;  ///< times the font size

    /// Offset in interface units, y up, for the character at charIndex of a
    /// text of this font size at the given unscaled time in seconds.
    static Vec2 offset(TextEffect effect, int charIndex, float unscaledTime, float fontSize);
    /// Both effects of a run summed (a character may wave and bounce).
    static Vec2 offset(bool wave, bool bounce, int charIndex, float unscaledTime, float fontSize);
};

}  // namespace pf
