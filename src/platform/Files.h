#pragma once
// Whole-file access. Nothing here throws; failures come back as results.
#include <cstddef>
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

/// What stands at a path, without following a symbolic link.
enum class EntryKind { Missing, Regular, Other };

class Files {
public:
    /// Reads refuse a file larger than this (a game file is a few kilobytes).
    static constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

    static std::string combine(std::string_view a, std::string_view b);
    /// The folder part of a path ("" when there is none).
    static std::string directoryName(std::string_view path);
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    /// What stands at the path itself (a link is Other, whatever it points to);
    /// `what` gets a word for the log ("a folder", "a symbolic link" ...).
    static EntryKind entryKind(const std::string& path, std::string* what = nullptr);
    /// Creates the folder and its parents; true when it exists afterwards.
    static IoResult createDirectory(const std::string& path);
    /// Reads a regular file whole. Anything else at the path (a folder, a FIFO,
    /// a device, a symbolic link) is refused without opening it, and so is a
    /// file larger than the limit: nothing here blocks or reads without end.
    static ReadResult read(const std::string& path, std::size_t limit = kDefaultReadLimit);
    /// The text of a file, or none when it cannot be read for any reason.
    static std::optional<std::string> readAll(const std::string& path);
    /// Writes a temporary file beside the target, flushes it to disk and renames
    /// it over the target, so the old file stays whole if anything fails.
    /// With sync false the flush to disk is skipped (benchmarks only).
    static IoResult writeAtomic(const std::string& path, std::string_view text, bool sync = true);
    /// The two halves of writeAtomic, for a caller that must do something in
    /// between: stage writes and flushes "<path>.tmp"; commit renames it over
    /// the path in one step and flushes the folder.
    static IoResult stage(const std::string& path, std::string_view text, bool sync = true);
    static IoResult commit(const std::string& path, bool sync = true);
    /// Keeps a copy of a regular file under another name: a hard link where the
    /// folder allows it (no space needed, nothing copied), else a copy. The new
    /// name must not exist yet.
    static IoResult keepCopy(const std::string& from, const std::string& to, bool sync = true);
    /// Whether both paths name the same file (one is a hard link of the other).
    static bool sameFile(const std::string& a, const std::string& b);
    /// Copies a file over another (atomically, through a temporary file).
    static IoResult copy(const std::string& from, const std::string& to, bool sync = true);
    static IoResult rename(const std::string& from, const std::string& to);
    static IoResult remove(const std::string& path);
    /// Removes whatever stands at the path (a file, a link, a FIFO, an empty
    /// folder), never a folder's contents; success when nothing is there.
    static IoResult removeEntry(const std::string& path);

    /// Test hook: make the next N atomic writes fail after writing this many
    /// bytes of the temporary file (simulates a full disk or a crash mid-write).
    static void failNextWrites(int count, std::size_t afterBytes = 0);
    /// Test hook: opening the file now at this path fails as if reading it
    /// were not permitted (where the tests run as root, a real permission
    /// cannot deny it). The file stays denied when renamed; an empty path ends it.
    static void denyReading(const std::string& path);
};

}  // namespace pf
