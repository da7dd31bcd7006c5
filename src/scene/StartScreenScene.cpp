// The start screen: the game's emblem floating over its backdrop, Play,
// Settings, Credits and Exit Game, and the credits frame.
#include "game/front/MainMenu.h"
#include "game/front/effects/UiAnimations.h"
#include "game/localization/LocalizationScript.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scene/FrontScreens.h"
#include "scene/SceneParts.h"
#include "scene/UiParts.h"

namespace scene {

using namespace ui;

void buildStartScreen(FrontParts& p) {
    pf::Scene& s = p.scene;
    MainMenu& m = p.menu;
    MainMenu* menu = &m;
    LocalizationScript& texts = p.texts;

    SceneObject& backgroundCanvas = Canvas(s, "StartScreenBackgroundCanvas", canvas_order::kStartScreenBackground);
    pf::Image& background = Picture(s, "StartScreenBackground", &backgroundCanvas, {0, 0}, {3200, 1200},
                                    "hub/startBackdrop");
    background.raycastTarget = true;  // the field below takes no clicks while the start screen is up
    m.startScreenBackground = &background.object();

    SceneObject& canvas = Canvas(s, "StartScreenCanvasRoot", canvas_order::kStartScreen);
    SceneObject& screen = Box(s, "StartScreenCanvas", &canvas, {0, 0}, {1920, 1080});
    m.startScreenCanvas = &screen;
    SceneObject& emblem = Picture(s, "StartScreenEmblem", &screen, {0, 280}, {360, 300}, "title/emblem").object();
    emblem.getComponent<pf::Image>()->raycastTarget = false;
    emblem.addComponent<UiAnimations>();

    struct Entry {
        const char* name;
        pf::Text* LocalizationScript::*label;
        void (*press)(MainMenu&);
    };
    const Entry entries[] = {
        {"PlayBtn", &LocalizationScript::playText, [](MainMenu& mm) { mm.PlayGame(); }},
        {"SettingsBtn", &LocalizationScript::settingsText, [](MainMenu& mm) { mm.OpenSettings(); }},
        {"CreditsBtn", &LocalizationScript::creditsText, [](MainMenu& mm) { mm.OpenCredits(); }},
        {"ExitGameStartBtn", &LocalizationScript::exitGameText, [](MainMenu& mm) { mm.ExitGame(); }},
    };
    float y = 40;
    for (const Entry& e : entries) {
        ButtonLook look;
        if (e.label == &LocalizationScript::playText) look.sprite = "ui/buttonSelected";
        auto press = e.press;
        SceneObject& b = Button(s, e.name, &screen, {0, y}, {400, 92}, [menu, press] { press(*menu); }, look);
        texts.*e.label = &Label(s, std::string(e.name) + "_text", &b, {0, 3}, {380, 80}, 38, kDarkText);
        y -= 112;
    }

    // The language button, low on the left; the settings frame has its copy.
    buildLanguageButton(s, &screen, "LanguageButton", {-640, -450}, LanguageFlags::Owner);

    // The credits frame: a click anywhere on it closes it again, and its close
    // button in the corner, as on the other frames, shows that it does.
    SceneObject& frames = Canvas(s, "CreditsCanvas", canvas_order::kFrames);
    SceneObject& credits = Picture(s, "CreditsFrame", &frames, {0, 0}, {820, 440}, "ui/frame").object();
    credits.addComponent<pf::Button>().onClick.add([menu] { menu->OpenCredits(); });
    SceneObject& close = Button(s, "CreditsCloseBtn", &credits, {375, 185}, {60, 60}, [menu] { menu->OpenCredits(); });
    Picture(s, "CreditsCloseBtn_icon", &close, {0, 0}, {40, 40}, "ui/close").raycastTarget = false;
    // The title keeps clear of the close button.
    texts.credits = &Label(s, "CreditsTitle", &credits, {0, 150}, {620, 70}, 48, kGold);
    texts.gameBy = &Label(s, "GameByText", &credits, {0, 50}, {760, 56}, 32);
    texts.musicBy = &Label(s, "MusicByText", &credits, {0, -30}, {760, 56}, 32);
    texts.customArtBy = &Label(s, "CustomArtByText", &credits, {0, -110}, {760, 56}, 32);
    credits.setActive(false);
    m.creditsFrame = &credits;
}

}  // namespace scene
