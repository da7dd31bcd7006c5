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

bool isDenied(int fd) {
    if (!g_denied.active) return false;
    struct stat st{};
    return ::fstat(fd, &st) == 0 && st.st_dev == g_denied.device && st.st_ino == g_denied.inode;
}

std::string errnoText(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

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

std::string Files::combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    if (b.front() == '/') return std::string(b);
    std::string r(a);
    if (r.back() != '/') r += '/';
    r += b;
    return r;
}

std::string Files::directoryName(std::string_view path) {
    auto pos = path.find_last_of('/');
    if (pos == std::string_view::npos) return "";
    if (pos == 0) return "/";
    return std::string(path.substr(0, pos));
}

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
    if (isDirectory(path)) return IoResult::success();
    return IoResult::failure("cannot create folder '" + path + "': " + (ec ? ec.message() : "not a folder"));
}

ReadResult Files::read(const std::string& path) {
    ReadResult r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && isDenied(fd)) {
        ::close(fd);
        fd = -1;
        errno = EACCES;
    }
    if (fd < 0) {
        r.error = errnoText("cannot open", path);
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
    }
    ::close(fd);
    r.text = std::move(out);
    return r;
}

std::optional<std::string> Files::readAll(const std::string& path) { return read(path).text; }

IoResult Files::writeAtomic(const std::string& path, std::string_view text, bool sync) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return IoResult::failure(errnoText("cannot create", tmp));
    IoResult r;
    if (g_failWrites > 0) {
        --g_failWrites;
        writeAll(fd, text.substr(0, std::min(g_failAfter, text.size())), tmp);
        ::close(fd);
        return IoResult::failure("cannot write '" + tmp + "': simulated failure");
    }
    r = writeAll(fd, text, tmp);
    if (r && sync && ::fsync(fd) != 0) r = IoResult::failure(errnoText("cannot flush", tmp));
    if (::close(fd) != 0 && r) r = IoResult::failure(errnoText("cannot close", tmp));
    if (!r) {
        ::unlink(tmp.c_str());
        return r;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        IoResult fail = IoResult::failure(errnoText("cannot replace", path));
        ::unlink(tmp.c_str());
        return fail;
    }
    if (sync) {
        // Make the rename itself durable.
        std::string dir = directoryName(path);
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return IoResult::success();
}

IoResult Files::copy(const std::string& from, const std::string& to, bool sync) {
    ReadResult in = read(from);
    if (!in) return IoResult::failure(in.error);
    return writeAtomic(to, *in.text, sync);
}

IoResult Files::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return IoResult::failure(errnoText("cannot rename", from));
    return IoResult::success();
}

IoResult Files::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return IoResult::failure(errnoText("cannot remove", path));
    return IoResult::success();
}

void Files::failNextWrites(int count, std::size_t afterBytes) {
    g_failWrites = count;
    g_failAfter = afterBytes;
}

void Files::denyReading(const std::string& path) {
    struct stat st{};
    g_denied = {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) g_denied = {true, st.st_dev, st.st_ino};
}

}  // namespace pf
