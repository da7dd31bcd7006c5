/*
 * Formats the run clock as text, padding seconds below ten with a zero.
 */
#include "game/run/rules/RunClockText.h"

#include <cstdio>

namespace run {

std::string WaveTimerText(int seconds) {
    std::string text = std::to_string(seconds);
    if (seconds < 10) text = "0" + text;
    return text + ":00";
}

std::string RunningTimerText(float timeLeft) {
    const int whole = static_cast<int>(timeLeft);
    // The cast truncates instead of rounding, so 9.999 shows "09:99" and never "09:100".
    const int hundredths = static_cast<int>((timeLeft - static_cast<float>(whole)) * 100.0f);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole, hundredths);
    return buf;
}

}  // namespace run
