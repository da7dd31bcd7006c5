#pragma once
// The run timer's texts.
#include <string>

namespace run {

/// The full run length before the timer starts: 15 shows "15:00", 9 shows "09:00".
std::string WaveTimerText(int mineSessionTime);
/// Whole seconds and truncated hundredths of the time left: 14.257 shows "14:25".
std::string RunningTimerText(float timeLeft);

}  // namespace run
