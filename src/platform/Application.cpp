/*
 * Keeps the application-wide settings in one file-level state and answers questions about the
 * environment the game runs in. Resolution and full-screen changes all pass through one
 * setResolution overload, which stores them and then tells the registered listener. Data and
 * config folders and the region are read from environment variables on each call, so nothing about
 * them is cached. Opening an address goes through a check first and then to the installed opener,
 * or to xdg-open when there is none.
 */
#include "platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

extern char** environ;

namespace pf {
namespace {
struct AppState {
    int targetFps = -1;
    Resolution res{1280, 720};
    FullScreenMode mode = FullScreenMode::Windowed;
    Resolution desktop{1920, 1080};
    std::function<bool(const std::string&)> opener;
    std::function<void(Resolution, bool)> resListener;
};
AppState g;

// getenv returns null for an unset variable, and a std::string can't be built from null. Unset and
// empty variables look the same to the callers.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string home() {
    std::string h = envOr("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

bool defaultOpener(const std::string& url) {
    // The address is an argument of its own with no shell in between, so characters such as & or ;
    // reach xdg-open unchanged.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) return false;
    // Reap it without blocking the frame for long: xdg-open returns quickly.
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
    // True means only that the helper process was started, not that a page was shown.
    return true;
}
}  // namespace

std::string Application::persistentDataPath() {
    std::string o = envOr("DELVMOOR_DATA_DIR");
    if (!o.empty()) return o;
    std::string x = envOr("XDG_DATA_HOME");
    // A relative XDG path is ignored, as the XDG base directory rules ask, and the home folder is
    // used. The game's own override above is taken as given, relative or not.
    if (!x.empty() && x.front() == '/') return Files::combine(x, "delvmoor");
    return Files::combine(home(), ".local/share/delvmoor");
}

std::string Application::configPath() {
    std::string o = envOr("DELVMOOR_CONFIG_DIR");
    if (!o.empty()) return o;
    std::string x = envOr("XDG_CONFIG_HOME");
    if (!x.empty() && x.front() == '/') return Files::combine(x, "delvmoor");
    return Files::combine(home(), ".config/delvmoor");
}

void Application::quit() {
    if (Engine::exists()) Engine::current().requestQuit();
}

bool Application::openUrl(const std::string& url) {
    bool http = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = true;
    // The bytes are read as unsigned: as signed char, those of UTF-8 letters would be negative and
    // count as control characters.
    for (unsigned char ch : url)
        if (ch <= ' ' || ch == 0x7f) clean = false;
    if (!http || !clean) {
        Log::warning("Refused to open address: " + url);
        return false;
    }
    return g.opener ? g.opener(url) : defaultOpener(url);
}

void Application::setUrlOpener(std::function<bool(const std::string&)> opener) { g.opener = std::move(opener); }

int Application::targetFrameRate() { return g.targetFps; }
void Application::setTargetFrameRate(int fps) { g.targetFps = fps; }

Resolution Application::resolution() { return g.res; }
bool Application::fullScreen() { return g.mode != FullScreenMode::Windowed; }
void Application::setResolution(int w, int h, bool full) {
    setResolution(w, h, full ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}
void Application::setResolution(int w, int h, FullScreenMode mode) {
    // A size of zero or less changes nothing, not even the mode, and the listener is not called.
    if (w <= 0 || h <= 0) return;
    g.res = {w, h};
    g.mode = mode;
    // The state is stored first, so a listener that asks for the resolution gets the new one. It
    // is called even when nothing differs.
    if (g.resListener) g.resListener(g.res, mode != FullScreenMode::Windowed);
}
FullScreenMode Application::fullScreenMode() { return g.mode; }
void Application::setFullScreenMode(FullScreenMode mode) { setResolution(g.res.width, g.res.height, mode); }
Resolution Application::desktopResolution() { return g.desktop; }
void Application::setDesktopResolution(Resolution r) { g.desktop = r; }
void Application::setResolutionListener(std::function<void(Resolution, bool)> l) { g.resListener = std::move(l); }

std::string Application::regionFromLocale(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
    auto us = locale.find('_');
    if (us == std::string::npos) return "";
    std::string region;
    for (std::size_t i = us + 1; i < locale.size(); ++i) {
        char ch = locale[i];
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        region += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    // "pt_BR.UTF-8" gives "BR" because the loop stops at the dot, while "es_419" yields no letters
    // and "sr_Latn_RS" yields four, so both give an empty region.
    return region.size() == 2 ? region : "";
}

std::string Application::regionCode() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = envOr(var);
        // The first variable that is set decides, even if it names no region: LC_ALL=C with
        // LANG=de_DE gives an empty result, not "DE".
        if (!v.empty()) return regionFromLocale(v);
    }
    return "";
}

// Drops the installed opener and listener as well as the settings.
void Application::resetForTests() { g = AppState{}; }

}  // namespace pf
