#pragma once
// The short text of an amount: every bar and ore total, price, experience
// total and large statistic goes through FormatPoints.
#include <string>

class FormatNumbers {
public:
    /// Below one million: the whole number ("999999"). From one million on: the
    /// value divided by the largest power of 1000 it reaches (1e6 .. 1e90), in
    /// the pattern "0.##" (at most two decimals) with a short suffix ("1.5m",
    /// "2qd"). Values of 1e93 and more stay on the last suffix ("1000nvt").
    /// Not-a-number prints "0". The digits are written by pf::NumberFormat in
    /// the device's culture (pf::Culture::current()), as every other number of
    /// the game, so the decimal separator is the culture's ("1,5m" in German).
    static std::string FormatPoints(double gold);
};
