#pragma once
// The engine log: three levels, kept in memory so tests can read what was logged,
// and echoed to stderr (information only when verbose).
#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);
    /// A warning logged only the first time this text is given (until clear()):
    /// for faults that would otherwise repeat every frame.
    static void warningOnce(std::string_view text);

    /// Everything logged since the last clear().
    static const std::vector<LogEntry>& entries();
    /// Forgets the entries and which once-only warnings were given.
    static void clear();
    /// True when some entry of the level contains the text.
    static bool contains(std::string_view text, LogLevel level);
    static bool contains(std::string_view text);
    static int count(std::string_view text);

    /// Echo information lines too (warnings and errors are always echoed unless quiet).
    static void setVerbose(bool v);
    /// Echo nothing to stderr (the entries are still kept).
    static void setQuiet(bool q);
    /// Keep at most this many entries (oldest dropped); default 100000.
    static void setCapacity(std::size_t n);
};

}  // namespace pf
