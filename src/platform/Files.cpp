/*
 * Reads and replaces whole files through POSIX calls, reporting failures as results with a
 * readable message. A write goes to a ".tmp" file beside the target (stage) and is then renamed
 * over it (commit), so the old content stays in place until the new is complete. Reading accepts
 * regular files only and checks the kind both by path and on the opened descriptor. Two test hooks
 * share state with these paths: one makes coming writes fail, the other denies reading one file.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {
namespace fs = std::filesystem;

namespace {
// Number of coming stage() calls that are to fail, and below it how many bytes each still writes
// first.
int g_failWrites = 0;
std::size_t g_failAfter = 0;
// The file (not the path) that the test hook denies: a rename keeps it denied,
// a new file written at its path is not, as with a real permission.
struct DeniedFile {
    bool active = false;
    dev_t device = 0;
    ino_t inode = 0;
};
DeniedFile g_denied;

// Compares device and inode of the open descriptor, so the name the file was opened by does not
// matter.
bool isDenied(int fd) {
    if (!g_denied.active) return false;
    struct stat st{};
    return ::fstat(fd, &st) == 0 && st.st_dev == g_denied.device && st.st_ino == g_denied.inode;
}

// Must run before any other call that can change errno, such as close() or unlink().
std::string errnoText(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// write() may take only part of the text: if 4 of 10 bytes are accepted, the loop goes on with the
// remaining 6. A call interrupted by a signal is repeated.
IoResult writeAll(int fd, std::string_view text, const std::string& path) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return IoResult::failure(errnoText("cannot write", path));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return IoResult::success();
}
}  // namespace

// Joins with exactly one added slash where needed: "a" and "b" give "a/b", as do "a/" and "b". An
// absolute second part replaces the first.
std::string Files::combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    if (b.front() == '/') return std::string(b);
    std::string r(a);
    if (r.back() != '/') r += '/';
    r += b;
    return r;
}

// "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives an empty string, which
// syncFolderOf takes as the current folder.
std::string Files::directoryName(std::string_view path) {
    auto pos = path.find_last_of('/');
    if (pos == std::string_view::npos) return "";
    if (pos == 0) return "/";
    return std::string(path.substr(0, pos));
}

// True for regular files only, also through a symbolic link; a folder gives false.
bool Files::exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::isDirectory(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

IoResult Files::createDirectory(const std::string& path) {
    if (path.empty() || isDirectory(path)) return IoResult::success();
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder's presence decides, not the error code, so one made by another process in the
    // meantime counts as success.
    if (isDirectory(path)) return IoResult::success();
    return IoResult::failure("cannot create folder '" + path + "': " + (ec ? ec.message() : "not a folder"));
}

EntryKind Files::entryKind(const std::string& path, std::string* what) {
    struct stat st{};
    // Looks at the entry itself first, so a dangling link is told apart from a missing path.
    if (::lstat(path.c_str(), &st) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        if (what) *what = missing ? "nothing" : std::strerror(errno);
        // A path we cannot even look at is not nothing: it is kept, not taken for a first launch.
        return missing ? EntryKind::Missing : EntryKind::Other;
    }
    const bool link = S_ISLNK(st.st_mode);
    // A link to a regular file is read through, as the file it names.
    if (link && ::stat(path.c_str(), &st) != 0) {
        if (what) *what = "a symbolic link to nothing";
        return EntryKind::Other;
    }
    const char* word = "a regular file";
    EntryKind kind = EntryKind::Other;
    if (S_ISREG(st.st_mode)) kind = EntryKind::Regular;
    else if (S_ISDIR(st.st_mode)) word = "a folder";
    else if (S_ISFIFO(st.st_mode)) word = "a FIFO";
    else if (S_ISSOCK(st.st_mode)) word = "a socket";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) word = "a device";
    else word = "not a regular file";
    if (what) *what = std::string(link && kind == EntryKind::Other ? "a symbolic link to " : "") + word;
    return kind;
}

// Text is set only after the whole file was read; every failure leaves just the error. The limit
// is inclusive: a file of exactly that many bytes is accepted.
ReadResult Files::read(const std::string& path, std::size_t limit) {
    ReadResult r;
    std::string what;
    if (EntryKind k = entryKind(path, &what); k != EntryKind::Regular) {
        r.error = k == EntryKind::Missing ? "cannot open '" + path + "': " + std::strerror(ENOENT)
                                          : "cannot open '" + path + "': it is " + what + ", not a regular file";
        return r;
    }
    // Never a blocking open, even of a FIFO put there since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && isDenied(fd)) {
        ::close(fd);
        // Takes the same route as a real refusal by the system; errno is set after close(), which
        // could change it.
        fd = -1;
        errno = EACCES;
    }
    if (fd < 0) {
        r.error = errnoText("cannot open", path);
        return r;
    }
    struct stat st{};
    // The path may name something else by now than when entryKind looked, so the opened file
    // itself is checked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.error = "cannot open '" + path + "': not a regular file";
        return r;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = errnoText("cannot read", path);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // Counts the bytes actually read, so a file that grows meanwhile is stopped too, at most
        // one buffer past the limit.
        if (out.size() > limit) {
            ::close(fd);
            r.error = "cannot read '" + path + "': larger than " + std::to_string(limit) + " bytes";
            return r;
        }
    }
    ::close(fd);
    r.text = std::move(out);
    return r;
}

std::optional<std::string> Files::readAll(const std::string& path) { return read(path).text; }

namespace {
// Best effort: a folder that cannot be opened or flushed is not reported to the caller.
void syncFolderOf(const std::string& path) {
    std::string dir = Files::directoryName(path);
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
}  // namespace

// Writes the text beside the target, in the same folder, so that commit() can rename it. The
// target is not touched; on a real write error the temporary file is removed.
IoResult Files::stage(const std::string& path, std::string_view text, bool sync) {
    std::string tmp = path + ".tmp";
    // A leftover that is not a file (a folder, say) is not ours to write through.
    if (entryKind(tmp) == EntryKind::Other && ::unlink(tmp.c_str()) != 0)
        return IoResult::failure(errnoText("cannot create", tmp));
    // A regular leftover is emptied and reused. A symbolic link at this name makes the open fail
    // instead of being written through.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return IoResult::failure(errnoText("cannot create", tmp));
    IoResult r;
    if (g_failWrites > 0) {
        --g_failWrites;
        // Leaves the partly written temporary file behind, as an interrupted write would.
        writeAll(fd, text.substr(0, std::min(g_failAfter, text.size())), tmp);
        ::close(fd);
        return IoResult::failure("cannot write '" + tmp + "': simulated failure");
    }
    r = writeAll(fd, text, tmp);
    if (r && sync && ::fsync(fd) != 0) r = IoResult::failure(errnoText("cannot flush", tmp));
    // close() can still report a write error; an earlier error is kept, as it names the first
    // cause.
    if (::close(fd) != 0 && r) r = IoResult::failure(errnoText("cannot close", tmp));
    if (!r) ::unlink(tmp.c_str());
    return r;
}

// Needs a successful stage() for the same path. The rename swaps the file in one step, so a reader
// opening the path gets the old or the new content, not a mixture.
IoResult Files::commit(const std::string& path, bool sync) {
    std::string tmp = path + ".tmp";
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Built before unlink(), which could overwrite errno.
        IoResult fail = IoResult::failure(errnoText("cannot replace", path));
        ::unlink(tmp.c_str());
        return fail;
    }
    if (sync) syncFolderOf(path);  // makes the rename itself durable
    return IoResult::success();
}

IoResult Files::writeAtomic(const std::string& path, std::string_view text, bool sync) {
    IoResult r = stage(path, text, sync);
    return r ? commit(path, sync) : r;
}

// A hard link shares the file's data, yet keeps the old content when commit() later puts a new
// file at the original path. An existing entry at the destination is a failure, not replaced by
// the link.
IoResult Files::keepCopy(const std::string& from, const std::string& to, bool sync) {
    if (entryKind(from) != EntryKind::Regular) return IoResult::failure("cannot copy '" + from + "': not a regular file");
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (sync) syncFolderOf(to);
        return IoResult::success();
    }
    if (errno == EEXIST) return IoResult::failure(errnoText("cannot keep a copy at", to));
    // Folders that allow no hard links (some removable media) get a real copy.
    return copy(from, to, sync);
}

// Holds the whole content in memory, so the default size limit of read() applies.
IoResult Files::copy(const std::string& from, const std::string& to, bool sync) {
    ReadResult in = read(from);
    if (!in) return IoResult::failure(in.error);
    return writeAtomic(to, *in.text, sync);
}

// An existing file at the new name is replaced.
IoResult Files::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return IoResult::failure(errnoText("cannot rename", from));
    return IoResult::success();
}

// A path that is already gone counts as removed.
IoResult Files::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return IoResult::failure(errnoText("cannot remove", path));
    return IoResult::success();
}

// Links are not followed: a symbolic link differs from its target, while two hard links to one
// file are the same. A missing path gives false.
bool Files::sameFile(const std::string& a, const std::string& b) {
    struct stat sa{}, sb{};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

IoResult Files::removeEntry(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return IoResult::success();
    // unlink() refuses folders with one of these two codes, depending on the system. rmdir() then
    // removes only an empty folder, so contents are not lost.
    if ((errno == EISDIR || errno == EPERM) && ::rmdir(path.c_str()) == 0) return IoResult::success();
    return IoResult::failure(errnoText("cannot remove", path));
}

void Files::failNextWrites(int count, std::size_t afterBytes) {
    g_failWrites = count;
    g_failAfter = afterBytes;
}

// Remembers the file now at the path. An empty or missing path lifts the denial, as the old one is
// cleared first.
void Files::denyReading(const std::string& path) {
    struct stat st{};
    g_denied = {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) g_denied = {true, st.st_dev, st.st_ino};
}

}  // namespace pf
