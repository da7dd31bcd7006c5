// The display settings: the row detected or stored at creation, damaged stored
// values, the list and the full-screen switch with their stored keys, the
// touch layout, and the link buttons with empty and set addresses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/front/SettingsOptions.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectArea.h"
#include "support/TestEnv.h"

namespace {

using pf::Application;
using pf::FullScreenMode;
using pf::Resolution;
using pf::Settings;

// Application and isMobile are process-wide, so they are reset on both sides of each test.
// Anything a test wants stored in Settings has to be written before Create, because creation reads
// it.
class SettingsOptionsTest : public testenv::EngineTest {
protected:
    SettingsOptionsTest() { Application::resetForTests(); }
    ~SettingsOptionsTest() override {
        Application::resetForTests();
        MobileAndTesting::isMobile = true;
    }
    /// A settings frame with its controls, created in the given configuration
    /// over a window of the given size.
    SettingsOptions& Create(bool mobile, Resolution window = {1280, 720}) {
        // The configuration and the window size come first, since creation chooses the layout from
        // the one and the row of the list from the other.
        MobileAndTesting::isMobile = mobile;
        Application::setResolution(window.width, window.height, false);
        auto& frame = scene().create("SettingsFrame");
        auto& o = scene().create("SettingsOptions").addComponent<SettingsOptions>();
        o.settingsFrame = &frame;
        auto& list = scene().create("ResolutionDropdown", &frame);
        list.addComponent<pf::RectArea>(pf::Vec2{300, 34});
        o.resolutionDropdown = &list.addComponent<pf::Dropdown>();
        SettingsOptions* target = &o;
        // Connects the list to the component, so that setValue in a test takes the same path as a
        // player's choice. The listener holds a copy of the pointer and therefore refers to no
        // local of Create once that has returned.
        o.resolutionDropdown->onValueChanged.add([target](int i) { target->SetResolution(i); });
        o.fullscreenBtn = &scene().create("FullscreenBtn", &frame);
        o.fullScreenCheckMark = &scene().create("FullScreenCheckMark", o.fullscreenBtn);
        o.flags = &scene().create("Flags", &frame);
        o.mainMenuBTN = &scene().create("MainMenuBtn", &frame);
        o.videoLinkBtn = &scene().create("VideoLinkBtn", &frame);
        o.communityLinkBtn = &scene().create("CommunityLinkBtn", &frame);
        o.storeLinkBtn = &scene().create("StoreLinkBtn", &frame);
        // Comes last because the component is created when the driver starts, and by then its
        // fields must point at the controls. Adding controls after this line would be too late for
        // the creation step.
        driver.start();
        return o;
    }
};

TEST_F(SettingsOptionsTest, CreationDetectsOrReadsTheRowAndSetsTheMode) {
    // The stored keys, window and display are what creation finds; index, mode, applied size,
    // check mark and warning are what it must produce. The index and the applied size are separate
    // results and often differ.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> stored;
        Resolution window;
        int index;
        FullScreenMode mode;
        Resolution applied;
        bool checkMark;
        bool warns = false;
        Resolution display{1920, 1080};
        /// The width the file holds afterwards (0: as stored).
        int widthKept = 0;
    };
    // Read before the loop gives the display a size per case, for the row that needs a width one
    // larger than the display.
    const Resolution desktop = Application::desktopResolution();
    // SaveFullScreen is 1 for windowed and 0 or missing for full screen. Without a valid saveIndex
    // the row comes from the window, and a mended size does not alter it: with a display of 1300 x
    // 850 and a stored width of -3, the size becomes 1280 x 800 while the index stays 2, the row
    // of the 1280 x 720 window. A windowed setting without any size clears the check mark but
    // leaves the mode full screen.
    const Case cases[] = {
        {"nothing stored", {}, {1280, 720}, 2, FullScreenMode::FullScreenWindow, {1280, 720}, true},
        {"no row matches", {}, {1000, 1000}, 0, FullScreenMode::FullScreenWindow, {1000, 1000}, true},
        {"800 x 600 is row 0", {}, {800, 600}, 0, FullScreenMode::FullScreenWindow, {800, 600}, true},
        {"600 x 800 is no row", {}, {600, 800}, 0, FullScreenMode::FullScreenWindow, {600, 800}, true},
        {"the last equal row", {}, {1920, 1080}, 7, FullScreenMode::FullScreenWindow, {1920, 1080}, true},
        {"a stored row", {{"saveIndex", 5}}, {1280, 720}, 5, FullScreenMode::FullScreenWindow, {1280, 720}, true},
        {"a stored row out of range", {{"saveIndex", 16}}, {1280, 720}, 2, FullScreenMode::FullScreenWindow,
         {1280, 720}, true},
        {"a negative stored row", {{"saveIndex", -1}}, {1920, 1080}, 7, FullScreenMode::FullScreenWindow,
         {1920, 1080}, true},
        {"windowed without a size", {{"SaveFullScreen", 1}}, {1280, 720}, 2, FullScreenMode::FullScreenWindow,
         {1280, 720}, false},
        {"windowed with a size", {{"SaveFullScreen", 1}, {"ScreenWidth", 1024}, {"ScreenHeight", 768}}, {1280, 720},
         2, FullScreenMode::Windowed, {1024, 768}, false},
        {"full screen with a size", {{"SaveFullScreen", 0}, {"ScreenWidth", 1600}, {"ScreenHeight", 900}},
         {1280, 720}, 2, FullScreenMode::FullScreenWindow, {1600, 900}, true},
        // A size that is no row of the list falls back to the display's row and is mended in the file.
        {"a zero width", {{"SaveFullScreen", 1}, {"ScreenWidth", 0}, {"ScreenHeight", 768}}, {1280, 720}, 2,
         FullScreenMode::Windowed, {1920, 1080}, false, true, {1920, 1080}, 1920},
        {"a width without its height", {{"SaveFullScreen", 1}, {"ScreenWidth", 1024}}, {1366, 768}, 5,
         FullScreenMode::Windowed, {1920, 1080}, false, true, {1920, 1080}, 1920},
        {"larger than the display",
         {{"SaveFullScreen", 1}, {"ScreenWidth", desktop.width + 1}, {"ScreenHeight", 600}}, {1600, 900}, 6,
         FullScreenMode::Windowed, {1920, 1080}, false, true, {1920, 1080}, 1920},
        {"a width of 12", {{"SaveFullScreen", 1}, {"ScreenWidth", 12}, {"ScreenHeight", 600}}, {1280, 720}, 2,
         FullScreenMode::Windowed, {1920, 1080}, false, true, {1920, 1080}, 1920},
        {"no row on a smaller display",
         {{"SaveFullScreen", 1}, {"ScreenWidth", 5000}, {"ScreenHeight", 5000}}, {1280, 720}, 2,
         FullScreenMode::Windowed, {1024, 768}, false, true, {1024, 768}, 1024},
        {"a display between rows", {{"SaveFullScreen", 0}, {"ScreenWidth", -3}, {"ScreenHeight", 9}}, {1280, 720},
         2, FullScreenMode::FullScreenWindow, {1280, 800}, true, true, {1300, 850}, 1280},
        {"a display smaller than every row", {{"SaveFullScreen", 1}, {"ScreenWidth", 7}, {"ScreenHeight", 7}},
         {640, 480}, 0, FullScreenMode::Windowed, {800, 600}, false, true, {640, 480}, 800},
        // A row chosen on a larger display is used on this one as its row, and kept for the larger one.
        {"a row larger than this display",
         {{"SaveFullScreen", 1}, {"ScreenWidth", 2560}, {"ScreenHeight", 1440}}, {1280, 720}, 2,
         FullScreenMode::Windowed, {1366, 768}, false, true, {1366, 768}, 2560},
    };
    // The driver already runs here, unlike in Create, so a component would be created as soon as
    // it is added to an active object. That is why each round works with a holder that is switched
    // off.
    driver.start();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the log and the settings so that a warning or a key from the previous case cannot
        // satisfy or spoil this one.
        pf::Log::clear();
        Settings::deleteAll();
        for (auto [key, value] : c.stored) Settings::setInt(key, value);
        // The reset comes before the display and window are set, so that creation finds this
        // case's own values.
        Application::resetForTests();
        Application::setDesktopResolution(c.display);
        MobileAndTesting::isMobile = false;
        Application::setResolution(c.window.width, c.window.height, false);
        // Created switched off, wired, then switched on: its creation reads the settings.
        auto& holder = scene().create("SettingsOptions" + std::to_string(++n));
        holder.setActive(false);
        auto& o = holder.addComponent<SettingsOptions>();
        auto& mark = scene().create("Mark" + std::to_string(n));
        // Starts in the opposite state to the expected one, so the check passes only if creation
        // really switched the mark.
        mark.setActive(!c.checkMark);
        o.fullScreenCheckMark = &mark;
        // Creation runs here, with the check mark as the only control wired; it has to manage
        // without the list, the frame and the buttons.
        holder.setActive(true);
        EXPECT_EQ(o.resolutionIndexSave, c.index);
        EXPECT_EQ(Application::fullScreenMode(), c.mode);
        EXPECT_EQ(Application::resolution(), c.applied);
        EXPECT_EQ(mark.activeSelf(), c.checkMark);
        // Compares two booleans, so an unexpected warning fails just like a missing one.
        EXPECT_EQ(pf::Log::contains("cannot be used", pf::LogLevel::Warning), c.warns);
        // Zero means that no width is checked. In the last case 1366 x 768 is applied while the
        // file keeps 2560, so the size in use and the size stored are allowed to differ.
        if (c.widthKept != 0) {
            EXPECT_EQ(Settings::getInt("ScreenWidth"), c.widthKept);
        }
    }
}

TEST_F(SettingsOptionsTest, TouchDevicesRunInExclusiveFullScreenWithTheLargerLayout) {
    // Stores a windowed mode and a size that the desktop would apply, to show that the touch
    // configuration ignores both.
    Settings::setInt("SaveFullScreen", 1);
    Settings::setInt("ScreenWidth", 800);
    Settings::setInt("ScreenHeight", 600);
    SettingsOptions& o = Create(true);
    EXPECT_EQ(Application::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Application::resolution(), (Resolution{1280, 720})) << "no stored size is applied";
    // The two runs bracket the one-second mark: at 0.9 s the desktop controls are still there, at
    // 1.1 s they are gone and the larger layout is in place.
    driver.runSeconds(0.9);
    EXPECT_TRUE(o.fullscreenBtn->activeSelf());
    driver.runSeconds(0.2);
    EXPECT_FALSE(o.fullscreenBtn->activeSelf());
    EXPECT_FALSE(o.resolutionDropdown->object().activeSelf());
    EXPECT_EQ(o.settingsFrame->localScale(), (pf::Vec3{1.43f, 1.43f, 0}));
    EXPECT_EQ(o.flags->localPosition(), (pf::Vec3{0, -33, 0}));
    EXPECT_EQ(o.mainMenuBTN->localPosition(), (pf::Vec3{0, -233, 0}));
}

TEST_F(SettingsOptionsTest, TheListAppliesAndStoresARowOnlyAfterTheFirstSecond) {
    Settings::setInt("saveIndex", 3);
    SettingsOptions& o = Create(false);
    // Stops the test before the elements are indexed, because row 7 may be read only if the list
    // is long enough.
    ASSERT_EQ(o.resolutionDropdown->options().size(), 16u);
    EXPECT_EQ(o.resolutionDropdown->options()[0], "800 x 600");
    EXPECT_EQ(o.resolutionDropdown->options()[7], "1920 x 1080");
    EXPECT_EQ(o.resolutionDropdown->value(), 3) << "the list shows the stored row";
    EXPECT_FALSE(Settings::hasKey("ScreenWidth")) << "filling the list stores nothing";
    // Goes through the listener to SetResolution, which drops the choice. The same guard keeps the
    // list's own filling at creation from being stored as if the player had picked a row.
    o.resolutionDropdown->setValue(6);
    EXPECT_FALSE(Settings::hasKey("ScreenWidth")) << "ignored in the first second";
    // Just past the first second, so the next choice is the first one to count.
    driver.runSeconds(1.05);
    o.resolutionDropdown->setValue(1);
    // Row 1 is 1024 x 768. One choice has to reach the running application and all three stored
    // keys together, or the next start would not match what is on screen.
    EXPECT_EQ(Application::resolution(), (Resolution{1024, 768}));
    EXPECT_EQ(Application::fullScreenMode(), FullScreenMode::FullScreenWindow) << "the mode stays";
    EXPECT_EQ(Settings::getInt("ScreenWidth"), 1024);
    EXPECT_EQ(Settings::getInt("ScreenHeight"), 768);
    EXPECT_EQ(Settings::getInt("saveIndex"), 1);
    // The list has 16 rows, 0 to 15, so 16 is the first index past the end. It is passed directly
    // because the list offers no such row, and the stored row 1 must survive.
    o.SetResolution(16);
    EXPECT_EQ(Settings::getInt("saveIndex"), 1) << "no such row";
}

TEST_F(SettingsOptionsTest, TheSwitchGoesWindowedAndBackToTheChosenRowInFullScreen) {
    Settings::setInt("saveIndex", 0);
    SettingsOptions& o = Create(false);
    // With no stored mode the game starts in full screen, so the first call leaves it and the
    // second returns to it.
    o.SetFullSCreen();
    EXPECT_EQ(Application::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_FALSE(o.fullScreenCheckMark->activeSelf());
    // The stored number runs opposite to its key's name: 1 is windowed and 0 is full screen. The
    // default of -1 keeps a missing key from passing for the 0 expected after the second call.
    EXPECT_EQ(Settings::getInt("SaveFullScreen", -1), 1);
    o.SetFullSCreen();
    EXPECT_EQ(Application::fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_TRUE(o.fullScreenCheckMark->activeSelf());
    // The window was created at 1280 x 720, so this size can come only from the stored row 0.
    EXPECT_EQ(Application::resolution(), (Resolution{800, 600})) << "row 0 is landscape";
    EXPECT_EQ(Settings::getInt("SaveFullScreen", -1), 0);
}

TEST_F(SettingsOptionsTest, LinkButtonsShowAndOpenOnlyStoredAddresses) {
    // Stored before Create because the buttons are shown or hidden at creation. The three links
    // cover a web address, an address with another scheme, and none at all.
    Settings::setString(SettingsOptions::kLinkCommunityKey, "https://example.org/community");
    Settings::setString(SettingsOptions::kLinkStoreKey, "file:///etc/passwd");
    std::vector<std::string> opened;
    // Records each address handed to the system instead of opening it, and reports success.
    Application::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    SettingsOptions& o = Create(false);
    EXPECT_FALSE(o.videoLinkBtn->activeSelf()) << "no address, no button";
    EXPECT_TRUE(o.communityLinkBtn->activeSelf());
    // The methods are called directly, so the hidden button's action runs as well. A single
    // recorded entry then shows that neither the missing address nor the file address reached the
    // opener.
    o.OpenYoutube();
    o.OpenDiscord();
    o.OpenSteam();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/community"});
    EXPECT_TRUE(pf::Log::contains("Refused to open address", pf::LogLevel::Warning));
}

}  // namespace
