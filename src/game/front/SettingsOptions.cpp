/*
 * Restores the player's display choices at creation and stores each later choice as soon as it is
 * made. onCreate settles the window mode, size and chosen row, onStart fills the dropdown from the
 * same table, and Wait clears triggerResolution a second later, after which SetResolution begins
 * to act. A row index is the link between dropdown, table and the stored "saveIndex", so
 * reordering kResolutionRows would change what an already stored index means. The page buttons
 * depend on addresses in the same settings store.
 */
#include "game/front/SettingsOptions.h"

#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/ui/Dropdown.h"

using pf::Application;
using pf::FullScreenMode;
using pf::Resolution;
using pf::Settings;

// A size of 1920 x 1080 gives 7. A size outside the table, such as 1000 x 700, gives 0, the same
// answer as 800 x 600, so callers cannot tell the two apart.
int SettingsOptions::DetectRow(Resolution size) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(kResolutionRows.size()); ++i)
        if (kResolutionRows[static_cast<std::size_t>(i)] == size) index = i;
    return index;
}

std::string SettingsOptions::RowLabel(Resolution row) {
    return std::to_string(row.width) + " x " + std::to_string(row.height);
}

void SettingsOptions::onCreate() {
    // Must be set before onStart selects rows in the dropdown, or those selections could be
    // applied and stored as if the player had made them.
    triggerResolution = true;
    const int detected = DetectRow(Application::resolution());
    resolutionIndexSave = detected;
    if (Settings::hasKey("saveIndex")) {
        // The game writes only 0..15; anything else is treated as never stored.
        const int stored = Settings::getInt("saveIndex");
        // An index outside the table leaves the detected row in place. SetFullSCreen later indexes
        // the table with this value unchecked, so the range has to be ensured here.
        if (stored >= 0 && stored < static_cast<int>(kResolutionRows.size())) resolutionIndexSave = stored;
    }
    // 0 means full screen and 1 means windowed; with nothing stored the game starts from 0.
    saveFullsScreen = Settings::getInt("SaveFullScreen", 0);

    if (MobileAndTesting::isMobile) {
        Application::setFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    } else {
        pf::setShown(fullScreenCheckMark, saveFullsScreen != 1);
        const FullScreenMode mode = saveFullsScreen == 1 ? FullScreenMode::Windowed : FullScreenMode::FullScreenWindow;
        Application::setFullScreenMode(mode);
        if (Settings::hasKey("ScreenWidth"))
            ApplyStoredSize(mode);
        else
            Application::setFullScreenMode(FullScreenMode::FullScreenWindow);
    }
    ShowLinkButtons();
    startRoutine(Wait());
}

int SettingsOptions::DisplayRow(Resolution display) {
    // The display's own row when it has one, else the largest row that fits it.
    int best = 0;
    // Starting below zero lets the first fitting row win. A 1440 x 900 display fits both 1280 x
    // 800 (1,024,000 pixels) and 1366 x 768 (1,049,088), so row 5 is returned. If no row fits, the
    // result stays 0, which is then larger than the display.
    long long bestArea = -1;
    for (int i = 0; i < static_cast<int>(kResolutionRows.size()); ++i) {
        const Resolution r = kResolutionRows[static_cast<std::size_t>(i)];
        const long long area = static_cast<long long>(r.width) * r.height;
        if (r.width <= display.width && r.height <= display.height && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

void SettingsOptions::ApplyStoredSize(FullScreenMode mode) {
    saveWidth = Settings::getInt("ScreenWidth");
    saveHeight = Settings::getInt("ScreenHeight");
    const Resolution display = Application::desktopResolution();
    const Resolution stored{saveWidth, saveHeight};
    // Only the list's rows are ever stored; a row larger than this display is
    // kept in the file for the display it was chosen on.
    const bool isRow = std::find(kResolutionRows.begin(), kResolutionRows.end(), stored) != kResolutionRows.end();
    // Both tests must pass. A stored 3840 x 2160 on a 1920 x 1080 display is a valid row but too
    // large, so the fallback opens 1920 x 1080 for this session.
    if (isRow && saveWidth <= display.width && saveHeight <= display.height) {
        Application::setResolution(saveWidth, saveHeight, mode);
        return;
    }
    // A damaged or foreign value must still open a usable window.
    const Resolution fallback = kResolutionRows[static_cast<std::size_t>(DisplayRow(display))];
    pf::Log::warning("Stored screen size " + std::to_string(saveWidth) + " x " + std::to_string(saveHeight) +
                     " cannot be used; using " + RowLabel(fallback));
    saveWidth = fallback.width;
    saveHeight = fallback.height;
    Application::setResolution(saveWidth, saveHeight, mode);
    // Only a size that is not in the table is overwritten in the settings; a valid but oversized
    // row changes just the members.
    if (!isRow) {
        Settings::setInt("ScreenWidth", saveWidth);
        Settings::setInt("ScreenHeight", saveHeight);
    }
}

void SettingsOptions::onStart() {
    // Filled before the dropdown check because SetResolution takes its range from this vector;
    // while it is empty, every index is refused.
    resolutions.assign(kResolutionRows.begin(), kResolutionRows.end());
    if (!resolutionDropdown) return;
    // Old entries have to go first, so that an option's position equals its row in the table.
    resolutionDropdown->clearOptions();
    for (const Resolution& r : resolutions) resolutionDropdown->addOption(RowLabel(r));
    // None of this applies anything: triggerResolution is still set.
    resolutionDropdown->setValue(DetectRow(Application::desktopResolution()));
    resolutionDropdown->refreshShownValue();
    // Selected last, so the list ends up showing the saved row and not the display's own.
    resolutionDropdown->setValue(resolutionIndexSave);
    resolutionDropdown->refreshShownValue();
}

pf::Routine SettingsOptions::Wait() {
    co_await pf::Wait{1.0f};
    if (MobileAndTesting::isMobile) {
        if (settingsFrame) settingsFrame->setLocalScale({1.43f, 1.43f, 0});
        if (flags) {
            flags->setLocalPosition({0, -33, 0});
            flags->setLocalScale({1.6f, 1.6f, 0});
        }
        if (mainMenuBTN) {
            mainMenuBTN->setLocalPosition({0, -233, 0});
            mainMenuBTN->setLocalScale({0.8f, 0.8f, 0});
        }
        // On mobile the resolution list and the full-screen button are hidden, leaving the size
        // and mode set at creation.
        if (resolutionDropdown) pf::setShown(&resolutionDropdown->object(), false);
        pf::setShown(fullscreenBtn, false);
    }
    triggerResolution = false;
}

// Keeps the current window mode and changes only the size. Row 7 stores 1920, 1080 and index 7
// together; onCreate reads the size and the index separately, so they must be written as a set.
void SettingsOptions::SetResolution(int i) {
    if (triggerResolution) return;
    if (i < 0 || i >= static_cast<int>(resolutions.size())) return;
    const Resolution row = resolutions[static_cast<std::size_t>(i)];
    Application::setResolution(row.width, row.height, Application::fullScreenMode());
    saveWidth = row.width;
    saveHeight = row.height;
    Settings::setInt("ScreenWidth", saveWidth);
    Settings::setInt("ScreenHeight", saveHeight);
    resolutionIndexSave = i;
    Settings::setInt("saveIndex", i);
}

// Returning to full screen applies the chosen row again, while going to windowed changes the mode
// alone.
void SettingsOptions::SetFullSCreen() {
    if (audioManager) audioManager->Play("UI_Click1");
    if (saveFullsScreen != 0) {
        pf::setShown(fullScreenCheckMark, true);
        Application::setFullScreenMode(FullScreenMode::FullScreenWindow);
        const Resolution row = kResolutionRows[static_cast<std::size_t>(resolutionIndexSave)];
        Application::setResolution(row.width, row.height, FullScreenMode::FullScreenWindow);
        saveFullsScreen = 0;
    } else {
        pf::setShown(fullScreenCheckMark, false);
        Application::setFullScreenMode(FullScreenMode::Windowed);
        saveFullsScreen = 1;
    }
    Settings::setInt("SaveFullScreen", saveFullsScreen);
}

// Runs once, from onCreate, so an address stored later does not bring up its button until the
// component is created again.
void SettingsOptions::ShowLinkButtons() {
    pf::setShown(videoLinkBtn, !Settings::getString(kLinkVideoKey).empty());
    pf::setShown(communityLinkBtn, !Settings::getString(kLinkCommunityKey).empty());
    pf::setShown(storeLinkBtn, !Settings::getString(kLinkStoreKey).empty());
}

// Reads the address again at the click, and opens nothing if it is empty.
void SettingsOptions::OpenStoredAddress(const char* key) {
    const std::string address = Settings::getString(key);
    // The platform opens http(s) addresses only, without a shell.
    if (!address.empty()) Application::openUrl(address);
}

void SettingsOptions::OpenYoutube() { OpenStoredAddress(kLinkVideoKey); }
void SettingsOptions::OpenDiscord() { OpenStoredAddress(kLinkCommunityKey); }
void SettingsOptions::OpenSteam() { OpenStoredAddress(kLinkStoreKey); }
