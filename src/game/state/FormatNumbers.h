#pragma once
// The short text of an amount: every bar and ore total, price, experience
// total and large statistic goes through FormatPoints.
#include <string>

class FormatNumbers {
public:
    /// Below one million: the whole number ("999999"). From one million on: the
    /// value divided by the largest power of 1000 it reaches (1e6 .. 1e90), with
    /// at most two decimals and a short suffix ("1.5m", "2qd"). Values of 1e93
    /// and more stay on the last suffix ("1000nvt"). Not-a-number prints "0".
    static std::string FormatPoints(double gold);

    /// The decimal separator of the system's number format, read once from the
    /// user's locale ('.' when it has none).
    static char DecimalSeparator();
    /// Replaces the separator (tests pin it so their texts do not depend on the
    /// machine).
    static void SetDecimalSeparator(char separator);
};
