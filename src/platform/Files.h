#pragma once
// Whole-file access. Nothing here throws; failures come back as results.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

struct IoResult {
    bool ok = true;
    std::string error;  ///< what failed, for the log
    explicit operator bool() const { return ok; }
    static IoResult success() { return {}; }
    static IoResult failure(std::string why) { return {false, std::move(why)}; }
};

/// A whole file's text, or why it could not be opened or read.
struct ReadResult {
    std::optional<std::string> text;
    std::string error;  ///< what failed, for the log
    explicit operator bool() const { return text.has_value(); }
};

class Files {
public:
    static std::string combine(std::string_view a, std::string_view b);
    /// The folder part of a path ("" when there is none).
    static std::string directoryName(std::string_view path);
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    /// Creates the folder and its parents; true when it exists afterwards.
    static IoResult createDirectory(const std::string& path);
    static ReadResult read(const std::string& path);
    /// The text of a file, or none when it cannot be read for any reason.
    static std::optional<std::string> readAll(const std::string& path);
    /// Writes a temporary file beside the target, flushes it to disk and renames
    /// it over the target, so the old file stays whole if anything fails.
    /// With sync false the flush to disk is skipped (benchmarks only).
    static IoResult writeAtomic(const std::string& path, std::string_view text, bool sync = true);
    /// Copies a file over another (atomically, through a temporary file).
    static IoResult copy(const std::string& from, const std::string& to, bool sync = true);
    static IoResult rename(const std::string& from, const std::string& to);
    static IoResult remove(const std::string& path);

    /// Test hook: make the next N atomic writes fail after writing this many
    /// bytes of the temporary file (simulates a full disk or a crash mid-write).
    static void failNextWrites(int count, std::size_t afterBytes = 0);
    /// Test hook: opening the file now at this path fails as if reading it
    /// were not permitted (where the tests run as root, a real permission
    /// cannot deny it). The file stays denied when renamed; an empty path ends it.
    static void denyReading(const std::string& path);
};

}  // namespace pf
