#pragma once
// The display settings and the external links of the settings frame: the 16
// resolutions, the full-screen switch and three page buttons. The choices live
// in the stored settings ("saveIndex", "SaveFullScreen", "ScreenWidth",
// "ScreenHeight"), apart from the save file, and are applied at creation.
#include <array>
#include <string>
#include <vector>

#include "game/state/SceneRefs.h"
#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Dropdown;
class SceneObject;
}  // namespace pf

class AudioManager;

/// The scene references of SettingsOptions, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SETTINGSOPTIONS_SCENE_REFS(X)        \
    X(resolutionDropdown, pf::Dropdown*)     \
    X(fullscreenBtn, pf::SceneObject*)       \
    X(fullScreenCheckMark, pf::SceneObject*) \
    X(flags, pf::SceneObject*)               \
    X(mainMenuBTN, pf::SceneObject*)         \
    X(settingsFrame, pf::SceneObject*)       \
    X(audioManager, AudioManager*)           \
    X(videoLinkBtn, pf::SceneObject*)        \
    X(communityLinkBtn, pf::SceneObject*)    \
    X(storeLinkBtn, pf::SceneObject*)

class SettingsOptions : public pf::ComponentOf<SettingsOptions> {
public:
    /// The resolution list, index 0..15. One table serves the list, the
    /// detection at creation and the full-screen switch.
    static constexpr std::array<pf::Resolution, 16> kResolutionRows{{
        {800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024}, {1366, 768},
        {1600, 900},  {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {2560, 1080},
        {3440, 1440}, {3840, 1440}, {3840, 2160}, {3840, 2400},
    }};
    /// The last row equal to the size, 0 when none is.
    static int DetectRow(pf::Resolution size);
    /// "1920 x 1080".
    static std::string RowLabel(pf::Resolution row);

    /// Stored keys of the three page addresses; empty or absent hides the button.
    static constexpr const char* kLinkVideoKey = "LinkVideo";
    static constexpr const char* kLinkCommunityKey = "LinkCommunity";
    static constexpr const char* kLinkStoreKey = "LinkStore";

#define GS_OWNER_SettingsOptions GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SettingsOptions

    std::vector<pf::Resolution> resolutions;
    /// The chosen row, 0..15.
    int resolutionIndexSave = 0;
    /// Set from creation for one second: the list's own set-up applies nothing.
    bool triggerResolution = false;
    int saveWidth = 0;
    int saveHeight = 0;

    // ---- scene references ----
    SETTINGSOPTIONS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    /// Applies the stored display settings.
    void onCreate() override;
    /// Fills the resolution list.
    void onStart() override;

    /// The list's choice: applies and stores row i.
    void SetResolution(int i);
    /// Switches between full screen and windowed and stores the choice.
    void SetFullSCreen();
    void OpenYoutube();
    void OpenDiscord();
    void OpenSteam();

private:
    pf::Routine Wait();
    /// The detected row's size, used when a stored size cannot open a window.
    void ApplyStoredSize(pf::FullScreenMode mode);
    void ShowLinkButtons();
    static void OpenStoredAddress(const char* key);
};
