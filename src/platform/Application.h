#pragma once
// Application services: data and config folders, quitting, opening a web
// address, frame rate, resolution and the device's region.
#include <functional>
#include <string>

namespace pf {

struct Resolution {
    int width = 1280;
    int height = 720;
    bool operator==(const Resolution&) const = default;
};

/// How the game fills the display. The window backend shows both full-screen
/// modes as a window covering the desktop, the game drawn at its resolution.
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, Windowed };

class Application {
public:
    /// Persistent data folder: $DELVMOOR_DATA_DIR, else $XDG_DATA_HOME/delvmoor,
    /// else ~/.local/share/delvmoor.
    static std::string persistentDataPath();
    /// Config folder for the stored settings: $DELVMOOR_CONFIG_DIR, else
    /// $XDG_CONFIG_HOME/delvmoor, else ~/.config/delvmoor.
    static std::string configPath();

    /// Asks the application to end after this frame (the save on quit runs).
    static void quit();

    /// Opens an http(s) address in the system browser, started with an
    /// argument vector (never a shell). Other addresses are refused.
    static bool openUrl(const std::string& url);
    /// Tests replace the launcher to see what would be opened.
    static void setUrlOpener(std::function<bool(const std::string&)> opener);

    static int targetFrameRate();  ///< -1: the platform's default
    static void setTargetFrameRate(int fps);

    static Resolution resolution();
    static bool fullScreen();
    static void setResolution(int width, int height, bool fullScreen);
    /// The same with the mode named; true above is the full-screen window.
    static void setResolution(int width, int height, FullScreenMode mode);
    static FullScreenMode fullScreenMode();
    /// Changes the mode, keeping the resolution.
    static void setFullScreenMode(FullScreenMode mode);
    /// The desktop's size, set by the window backend (1920x1080 headless).
    static Resolution desktopResolution();
    static void setDesktopResolution(Resolution r);
    /// Called by the window backend when the game asks for a new resolution.
    static void setResolutionListener(std::function<void(Resolution, bool)> listener);

    /// Two-letter region of the device from the locale ("US" for en_US.UTF-8);
    /// empty for "C", "POSIX" or a locale without a region.
    static std::string regionCode();
    static std::string regionFromLocale(const std::string& locale);

    /// Back to the values at program start.
    static void resetForTests();
};

}  // namespace pf
