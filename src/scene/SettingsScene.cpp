// The settings frame (volume sliders, resolution list, full-screen switch,
// link buttons, the language flags' place, and the buttons back to the start
// screen, out of the game and to the reset), the reset confirmation, and the
// statistics frame placed among the frames with its close button.
#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/front/SettingsOptions.h"
#include "game/localization/LocalizationScript.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/Slider.h"
#include "scene/FrontScreens.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"
#include "scene/UiParts.h"

namespace scene {

using namespace ui;
using pf::Color;

namespace {

const Color kRed{0.85f, 0.3f, 0.28f, 1};

SceneObject& CloseButton(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at,
                         std::function<void()> onClick) {
    SceneObject& b = Button(s, name, parent, at, {60, 60}, std::move(onClick));
    Picture(s, name + "_icon", &b, {0, 0}, {40, 40}, "ui/close").raycastTarget = false;
    return b;
}

void placeSlider(pf::Scene& s, SceneObject* slider, SceneObject& panel, float y, const char* icon) {
    Picture(s, std::string(slider ? slider->name() : "Slider") + "_icon", &panel, {-250, y}, {52, 52}, icon)
        .raycastTarget = false;
    if (!slider) return;
    slider->setParent(&panel, false);
    slider->setLocalPosition({50, y, 0});
    slider->setLocalScale({1.4f, 1.4f, 1});
}

void buildResetFrame(pf::Scene& s, MainMenu& m, LocalizationScript& texts, SceneObject& canvas) {
    MainMenu* menu = &m;
    SceneObject& frame = Picture(s, "ResetFrame", &canvas, {0, 0}, {980, 480}, "ui/frame").object();
    texts.areYouSureText = &Label(s, "AreYouSureText", &frame, {0, 160}, {920, 60}, 34);
    pf::Text& warning = Label(s, "ThisIsNotText", &frame, {0, 90}, {920, 60}, 36, kRed);
    texts.thisIsNotText = &warning;
    pf::Text& press = Label(s, "PressYesText", &frame, {0, 10}, {900, 90}, 28);
    press.wordWrap = true;
    texts.pressYesText = &press;
    ButtonLook red;
    red.color = kRed;
    SceneObject& yes = Button(s, "ResetYesBtn", &frame, {-170, -150}, {240, 84}, [menu] { menu->ResetTheEntireGame(); }, red);
    texts.resetYes = &Label(s, "ResetYesText", &yes, {0, 3}, {220, 70}, 36, Color::white());
    SceneObject& no = Button(s, "ResetNoBtn", &frame, {170, -150}, {240, 84}, [menu] { menu->ResetBtn(false); });
    texts.resetNo = &Label(s, "ResetNoText", &no, {0, 3}, {220, 70}, 36, kDarkText);
    frame.setActive(false);
    m.resetFrame = &frame;
    m.resetYesBtn = &yes;
    m.resetNoBtn = &no;
}

}  // namespace

void buildSettingsFrame(FrontParts& p) {
    pf::Scene& s = p.scene;
    MainMenu& m = p.menu;
    MainMenu* menu = &m;
    LocalizationScript& texts = p.texts;
    SceneObject& canvas = Canvas(s, "FramesCanvas", canvas_order::kFrames);

    // The frame covers the screen (a dim veil takes the clicks meant for what is
    // under it); the panel in its middle holds the controls, the flags among them.
    SceneObject& frame = Picture(s, "SettingsFrame", &canvas, {0, 0}, {3200, 1200}, "ui/white", {0, 0, 0, 0.45f}).object();
    SceneObject& panel = Picture(s, "SettingsPanel", &frame, {0, 0}, {780, 620}, "ui/frame").object();
    CloseButton(s, "SettingsCloseBtn", &panel, {355, 275}, [menu] { menu->OpenSettings(); });

    SettingsOptions& options = s.create("SettingsOptions").addComponent<SettingsOptions>();
    p.settings = &options;
    options.settingsFrame = &frame;
    if (SceneObject* audio = s.findAny(object_names::kAudioManager)) options.audioManager = audio->getComponent<AudioManager>();
    SettingsOptions* settings = &options;

    // Top row: the reset and the way out of the game.
    ButtonLook red;
    red.color = kRed;
    SceneObject& reset = Button(s, "ResetGameBtn", &panel, {-190, 228}, {560, 120}, [menu] { menu->ResetBtn(true); }, red);
    reset.setLocalScale({0.59f, 0.59f, 0});
    texts.resetGame = &Label(s, "ResetGameText", &reset, {0, 4}, {540, 100}, 60, Color::white());
    SceneObject& exitGame = Button(s, "ExitGameBtn", &panel, {150, 228}, {200, 44}, [menu] { menu->ExitGame(); });
    exitGame.setLocalScale({1.55f, 1.55f, 0});
    texts.exitGame = &Label(s, "ExitGameText", &exitGame, {0, 1}, {190, 40}, 22, kDarkText);
    m.resetGameBtn = &reset;
    m.exitGameBtn = &exitGame;

    // Volumes: the sliders the volume settings were built with.
    placeSlider(s, s.findAny("AudioSlider"), panel, 130, "icon/speaker");
    placeSlider(s, s.findAny("MusicSlider"), panel, 62, "icon/music");

    // Display: the resolution list and the full-screen switch.
    SceneObject& list = Picture(s, "ResolutionDropdown", &panel, {-130, -22}, {320, 36}, "ui/button").object();
    pf::Dropdown& dropdown = list.addComponent<pf::Dropdown>();
    dropdown.caption = &Label(s, "ResolutionDropdown_text", &list, {0, 1}, {300, 34}, 24, kDarkText);
    dropdown.rowSprite = "ui/white";
    dropdown.onValueChanged.add([settings](int i) { settings->SetResolution(i); });
    options.resolutionDropdown = &dropdown;
    SceneObject& fullscreen = Button(s, "FullscreenBtn", &panel, {120, -22}, {56, 56}, [settings] { settings->SetFullSCreen(); });
    SceneObject& check = Picture(s, "FullScreenCheckMark", &fullscreen, {0, 0}, {44, 44}, "ui/check").object();
    check.getComponent<pf::Image>()->raycastTarget = false;
    texts.fullscreen = &Label(s, "FullscreenText", &fullscreen, {152, 0}, {235, 50}, 28, Color::white(), pf::HAlign::Left);
    options.fullscreenBtn = &fullscreen;
    options.fullScreenCheckMark = &check;

    // The studio's pages: shown only when an address is stored for them.
    struct Link {
        const char* name;
        const char* icon;
        SceneObject* SettingsOptions::*button;
        void (SettingsOptions::*open)();
    };
    const Link links[] = {
        {"VideoLinkBtn", "link/video", &SettingsOptions::videoLinkBtn, &SettingsOptions::OpenYoutube},
        {"CommunityLinkBtn", "link/community", &SettingsOptions::communityLinkBtn, &SettingsOptions::OpenDiscord},
        {"StoreLinkBtn", "link/store", &SettingsOptions::storeLinkBtn, &SettingsOptions::OpenSteam},
    };
    float x = -90;
    for (const Link& l : links) {
        auto open = l.open;
        SceneObject& b = Button(s, l.name, &panel, {x, -112}, {70, 70}, [settings, open] { (settings->*open)(); });
        Picture(s, std::string(l.name) + "_icon", &b, {0, 0}, {50, 50}, l.icon).raycastTarget = false;
        options.*l.button = &b;
        x += 90;
    }

    SceneObject& mainMenuButton =
        Button(s, "MainMenuBtn", &panel, {0, -215}, {560, 120}, [menu] { menu->BackToTheMainMenu(); });
    mainMenuButton.setLocalScale({0.59f, 0.59f, 0});
    texts.mainMenu = &Label(s, "MainMenuText", &mainMenuButton, {0, 4}, {540, 100}, 60, kDarkText);
    // Back to the start screen only from the hub.
    mainMenuButton.setActive(false);
    m.mainMenuBtn = &mainMenuButton;
    m.backToMainMenuBtn = &mainMenuButton;
    options.mainMenuBTN = &mainMenuButton;

    // The language flags. The hub moves them between their start-screen and hub
    // places on a desktop, and the touch layout to the panel's middle, in the
    // units of the place they stand in: that place is scaled so all three lie
    // inside the panel (low on the left, clear of the way back to the start
    // screen, in the middle on touch between the sliders and the page links).
    SceneObject& flagsPlace = Box(s, "FlagsPlace", &panel, {0, 20}, {0, 0});
    flagsPlace.setLocalScale({0.7f, 0.7f, 1});
    SceneObject& flags = Box(s, "Flags", &flagsPlace, {-426, -431}, {108, 76});
    flags.setLocalScale({0.84f, 0.84f, 0});
    buildLanguageButton(s, &flags, "SettingsLanguageButton", {0, 0}, LanguageFlags::Copy);
    m.flags = &flags;
    options.flags = &flags;

    frame.setActive(false);
    m.settingsFrame = &frame;

    buildResetFrame(s, m, texts, canvas);

    // The statistics frame: among the frames, closed by its button or a click on it.
    if (SceneObject* stats = s.findAny(object_names::kStatsFrame)) {
        stats->setParent(&canvas, false);
        stats->setLocalPosition({0, 0, 0});
        // Its three wide columns fit a 4:3 screen at this scale.
        const pf::RectArea* area = stats->getComponent<pf::RectArea>();
        const float width = area ? area->width() : 1800;
        const float scale = std::min(1.0f, 1400.0f / width);
        stats->setLocalScale({scale, scale, 1});
        const float height = area ? area->height() : 820;
        CloseButton(s, "StatsCloseBtn", stats, {width * 0.5f - 45, height * 0.5f - 45}, [menu] { menu->OpenStats(); });
        m.statsFrame = stats;
    }
}

}  // namespace scene
