// The hub: its five screens behind their paired backgrounds, the tab bar with
// the tabs' "!" marks, the bar counters, the run button and the buttons of the
// settings and statistics frames; and the transition circle and its input
// block, shared with the run. The tree, talents, anvil, Mine and artifacts
// screens are filled by their own builders: each finds its screen's root by
// name (kScreenRoots) and sets the MainMenu references of the widgets it makes
// (unlockTalentsBtn, theMineProgressBar, skillTreeDrag, zoomSliderMobile ...).
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/FrontScreens.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"
#include "scene/UiParts.h"

namespace scene {

namespace {

using parts::componentOn;
using pf::Color;
using pf::Vec2;
using namespace ui;

/// One hub screen: its root's name, its tab's name, its background colour.
struct ScreenSpec {
    // Also the prefix of the screen's heading object: buildScreens appends "_title", and
    // buildGameScene looks up some of those names to hide the heading.
    const char* root;
    // Does double duty as the tab object's name and as the string handed to MainMenu::SelectScreen
    // on a click, so renaming a tab changes both.
    const char* tab;
    const char* background;
    Color tint;
};
// The row order is a contract: buildBackgrounds, buildScreens and buildTabs each pair row i with
// entry i of their own member pointer tables. Moving a row without moving those entries would wire
// a screen to another screen's tab or background. Row 0 is also the one that starts shown and
// selected.
constexpr ScreenSpec kScreens[] = {
    {"skillTreeScreen", "Upgrades", "SkillTreeBackground", {0.16f, 0.2f, 0.3f, 1}},
    {"levelUpScreen", "TalentsBtn", "TalentBackground", {0.24f, 0.16f, 0.3f, 1}},
    {"anvilScreen", "TheAnvilBtn", "TheAnvilBackground", {0.3f, 0.18f, 0.13f, 1}},
    {"mineScreen", "TheMineBtn", "TheMineBackground", {0.14f, 0.22f, 0.17f, 1}},
    {"artifactScreen", "Artifacts_Btn", "ArtifactsBackground", {0.27f, 0.23f, 0.13f, 1}},
};

constexpr float kTabY = 462;
// Measured centre to centre: 250 minus the tab width of 230 leaves a gap of 20. The outer tabs are
// centred at -500 and 500 and end at 615 on either side, which clears the settings and statistics
// buttons, whose inner edges are at 636.
constexpr float kTabSpacing = 250;
constexpr Vec2 kTabSize{230, 72};
struct TabPlace {
    Vec2 at, size;
};
constexpr TabPlace kTabLabel{{0, 0}, {220, 44}};
// Relative to the tab's centre the mark covers x 86 to 122 and y 24 to 60. The label ends at y 22,
// so the two stay 2 units apart. The mark sticks out 7 units past the tab's right edge at 115,
// still short of the next tab, which starts at 135.
constexpr TabPlace kTabMark{{104, 42}, {36, 36}};

void buildBackgrounds(pf::Scene& s, MainMenu& m, SceneObject& hub) {
    // The dark layer under everything of the hub, wider than any screen shape.
    Picture(s, "MainMenuDark", &hub, {0, 0}, {3200, 1200}, "ui/white", {0.05f, 0.05f, 0.07f, 1});
    SceneObject& backgrounds = Box(s, "MainMenuBackgrounds", &hub, {0, 0}, {1920, 1080});
    m.mainManuBackgrounds = &backgrounds;
    // Each row holds the MainMenu members for one screen's coloured backdrop and for the overlay
    // on top of it, in kScreens order. The loop writes the new objects through these pointers,
    // which lets MainMenu reach both later without a name lookup.
    SceneObject* MainMenu::*pairs[5][2] = {
        {&MainMenu::skillTreeBackground, &MainMenu::skillTreeBackground_tImage},
        {&MainMenu::talentBackground, &MainMenu::talentBackground_tImage},
        {&MainMenu::theAnvilBackground, &MainMenu::theAnvilBackground_tImage},
        {&MainMenu::theMineBackground, &MainMenu::theMineBackground_tImage},
        {&MainMenu::artifactsBackground, &MainMenu::artifactsBackground_tImage},
    };
    for (int i = 0; i < 5; ++i) {
        const ScreenSpec& spec = kScreens[i];
        pf::Image& bg = Picture(s, spec.background, &backgrounds, {0, 0}, {3200, 1200}, "hub/backdrop", spec.tint);
        pf::Image& overlay = Picture(s, std::string(spec.background) + "_tImage", &backgrounds, {0, -20},
                                     {1900, 860}, "hub/overlay", Color{1, 1, 1, 0.9f});
        bg.raycastTarget = false;
        overlay.raycastTarget = false;
        m.*pairs[i][0] = &bg.object();
        m.*pairs[i][1] = &overlay.object();
        // Just the first pair starts visible, matching the root that buildScreens leaves active
        // and the tab that buildTabs marks as selected. The three have to agree, or the hub would
        // open with one screen over another's background.
        bg.object().setActive(i == 0);
        overlay.object().setActive(i == 0);
    }
}

// Creates one empty root per screen and stores it in MainMenu, where buildGameScene picks it up to
// have it filled. The heading's text goes to the LocalizationScript, which keeps its pointer even
// when the heading is hidden later.
void buildScreens(pf::Scene& s, MainMenu& m, LocalizationScript& texts, SceneObject& hub) {
    SceneObject* MainMenu::*screens[5] = {&MainMenu::skillTreeScreen, &MainMenu::levelUpScreen, &MainMenu::anvilScreen,
                                          &MainMenu::mineScreen, &MainMenu::artifactScreen};
    pf::Text* LocalizationScript::*titles[5] = {&LocalizationScript::skillTreeTitle, &LocalizationScript::talentsTitle,
                                                &LocalizationScript::theAnvilTitle, &LocalizationScript::theMineTitle,
                                                &LocalizationScript::artifactsTitle};
    for (int i = 0; i < 5; ++i) {
        // The screen's content area: between the tab bar and the bar counters.
        SceneObject& root = Box(s, kScreens[i].root, &hub, {0, -10}, {1440, 800});
        // Centred at 370 with a height of 60, the heading reaches y 400, exactly the upper edge of
        // the 800 high root.
        pf::Text& title = Label(s, std::string(kScreens[i].root) + "_title", &root, {0, 370}, {900, 60}, 44, kGold);
        texts.*titles[i] = &title;
        m.*screens[i] = &root;
        root.setActive(i == 0);
    }
}

// Makes the tabs and gives each one's parts to the scripts that use them: the image to MainMenu
// for its selected look, the label to the LocalizationScript, and the button and "!" mark to the
// Tutorial when there is one. The first tab stays active; the other four start hidden.
void buildTabs(pf::Scene& s, MainMenu& m, Tutorial* tutorial, LocalizationScript& texts, SceneObject& hub) {
    // Tabs sit at y 0 inside their bar: a hover lift of a menu button returns to 0.
    SceneObject& bar = Box(s, "TabBar", &hub, {0, kTabY}, {1440, 90});
    pf::Image* MainMenu::*images[5] = {&MainMenu::upgradesBtn, &MainMenu::talentsBtn, &MainMenu::theAnvilBtn,
                                       &MainMenu::theMineBtn, &MainMenu::artifactsBtn};
    pf::Text* LocalizationScript::*labels[5] = {&LocalizationScript::skillTree, &LocalizationScript::talents,
                                                &LocalizationScript::theAnvil, &LocalizationScript::theMine,
                                                &LocalizationScript::artifacts};
    // The null in slot 0 of this table and the two tutorial tables stands for the first tab, which
    // has no mark and isn't given to the tutorial. The loop must skip index 0 before it uses them,
    // since writing through a null member pointer is undefined.
    SceneObject* MainMenu::*marks[5] = {nullptr, &MainMenu::talentBtnExcl, &MainMenu::anvilBtnExcl,
                                        &MainMenu::mineBtnExcl, &MainMenu::artifactBtnExcl};
    SceneObject* Tutorial::*buttons[5] = {nullptr, &Tutorial::talentButton, &Tutorial::theAnvilButton,
                                          &Tutorial::theMineButton, &Tutorial::arifactButton};
    SceneObject* Tutorial::*tutorialMarks[5] = {nullptr, &Tutorial::talentExcl, &Tutorial::anvilExcl,
                                                &Tutorial::mineExcl, &Tutorial::arifactExcl};
    MainMenu* menu = &m;
    for (int i = 0; i < 5; ++i) {
        const std::string tab = kScreens[i].tab;
        ButtonLook look;
        look.sprite = m.notSelectedSprite;
        look.menuButton = true;
        // Subtracting 2 centres the row on the bar: i = 0 to 4 gives x = -500, -250, 0, 250 and
        // 500. The click handler captures the tab name by value because the string ends with this
        // loop pass, while the handler lives on in the button.
        SceneObject& button = Button(
            s, tab, &bar, {kTabSpacing * static_cast<float>(i - 2), 0}, kTabSize,
            [menu, tab] { menu->SelectScreen(tab); }, look);
        m.*images[i] = button.getComponent<pf::Image>();
        // The label keeps to the tab's middle band; the "!" mark sits on the tab's
        // upper right corner above it, so a label that fills the tab's width
        // (Japanese) never runs under the mark.
        texts.*labels[i] = &Label(s, tab + "_text", &button, kTabLabel.at, kTabLabel.size, 30, kDarkText);
        if (i == 0) continue;
        SceneObject& mark = Picture(s, tab + "_Excl", &button, kTabMark.at, kTabMark.size, "hub/mark").object();
        // The mark overlaps its tab, so it must let the pointer through for a click there to reach
        // the button.
        mark.getComponent<pf::Image>()->raycastTarget = false;
        mark.setActive(false);
        m.*marks[i] = &mark;
        if (tutorial) {
            tutorial->*buttons[i] = &button;
            tutorial->*tutorialMarks[i] = &mark;
        }
        // Earned tabs appear as the game goes on (or in testing mode).
        button.setActive(false);
    }
    // All the tabs were made with the unselected sprite, so the first gets the selected one here
    // to match the screen that starts active.
    if (m.upgradesBtn) m.upgradesBtn->sprite = m.selectedYellowBtn;
}

// Moves the existing counters object into the hub and adds a backing strip and the metal icons.
// Without a counters object it returns early, leaving totalMaterialFramesParent as it was and
// making no strip.
void buildBarCounters(pf::Scene& s, MainMenu& m, SceneObject& hub) {
    SceneObject* counters = s.findAny(object_names::kBarCounters);
    if (!counters) return;
    SceneObject& strip = Picture(s, "BarCountersStrip", &hub, {70, -491}, {1470, 64}, "ui/panel",
                                 Color{0.06f, 0.06f, 0.08f, 0.75f})
                             .object();
    strip.getComponent<pf::Image>()->raycastTarget = false;
    // The counters come from another parent, so scale and position are reset to keep their old
    // placement from carrying over. With the object centred on the hub, the icon coordinates below
    // are hub coordinates too.
    counters->setParent(&hub, false);
    counters->setLocalScale({1, 1, 1});
    counters->setLocalPosition({0, 0, 0});
    if (!counters->getComponent<pf::RectArea>()) counters->addComponent<pf::RectArea>(Vec2{1920, 1080});
    const char* metals[] = {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"};
    for (int i = 0; i < 8; ++i) {
        // Eight columns 172.8 apart: i = 0 gives x = -525 with its icon at -610, and i = 7 gives
        // 684.6 with its icon at 599.6. The strip spans -665 to 805, so it holds the whole row.
        const float x = -525 + 172.8f * static_cast<float>(i);
        Picture(s, std::string(metals[i]) + "BarIcon_mainMenu", counters, {x - 85, -491}, {44, 44},
                std::string("icon/") + metals[i]);
    }
    m.totalMaterialFramesParent = counters;
}

void buildHubButtons(pf::Scene& s, MainMenu& m, LocalizationScript& texts, SceneObject& hub) {
    MainMenu* menu = &m;
    ButtonLook run;
    run.sprite = "ui/buttonSelected";
    run.runButton = true;
    // The button covers y -433 to -337, which leaves 26 units above the counter strip's top edge
    // at -459. The handler keeps a plain pointer to the MainMenu, so that component has to outlive
    // the button.
    SceneObject& runButton = Button(s, "DelvmoorBtn", &hub, {530, -385}, {370, 96}, [menu] { menu->DelvmoorBtn(); }, run);
    texts.delvmoor_MainMenu = &Label(s, "DelvmoorBtn_text", &runButton, {0, 3}, {356, 80}, 32, kDarkText);
    ButtonLook icon;
    icon.sprite = "ui/button";
    SceneObject& settings =
        Button(s, "HubSettingsBtn", &hub, {672, kTabY}, {72, 72}, [menu] { menu->OpenSettings(); }, icon);
    // The icon covers most of the button, so it lets the pointer through to the button underneath.
    Picture(s, "HubSettingsBtn_icon", &settings, {0, 0}, {52, 52}, "icon/gear").raycastTarget = false;
    SceneObject& stats = Button(s, "HubStatsBtn", &hub, {-672, kTabY}, {72, 72}, [menu] { menu->OpenStats(); }, icon);
    Picture(s, "HubStatsBtn_icon", &stats, {0, 0}, {52, 52}, "icon/stats").raycastTarget = false;
}

/// The run's circle, drawn over every canvas so it covers the menus too, and
/// the block that catches the pointer while a hub circle runs.
void buildTransition(pf::Scene& s, MainMenu& m) {
    if (SceneObject* circle = s.findAny(object_names::kTransitionCircle)) {
        // The circle gets a UI image on its own canvas below, so its world sprite is switched off
        // to avoid drawing the circle twice.
        if (auto* sprite = circle->getComponent<pf::SpriteRenderer>()) sprite->setEnabled(false);
        circle->addComponent<pf::UiCanvas>(canvas_order::kTransitionCircle);
        circle->addComponent<pf::RectArea>(Vec2{1, 1});
        circle->addComponent<pf::Image>("ui/circle", Color{0.06f, 0.06f, 0.09f, 1}).raycastTarget = false;
        m.circleObject = circle;
    }
    // One order below the circle's canvas, 899 against 900, so the block lies over the menus while
    // the circle is still drawn above it.
    SceneObject& top = Canvas(s, "TransitionBlockCanvas", canvas_order::kTransitionBlock);
    SceneObject* block = s.findAny(object_names::kTransitionBlock);
    // A block that already exists is reused, so the hub and its other users share one object;
    // otherwise one is made here, and MainMenu gets a valid pointer either way.
    if (!block) block = &s.create(object_names::kTransitionBlock);
    block->setParent(&top, false);
    block->setLocalPosition({0, 0, 0});
    block->setLocalScale({1, 1, 1});
    // Much wider and higher than the 1920 by 1080 layout, so screens of other shapes are covered
    // to their edges as well.
    block->addComponent<pf::RectArea>(Vec2{4000, 1400});
    block->addComponent<pf::Image>("", Color{0, 0, 0, 0});
    m.transitionBlock = block;
}

}  // namespace

// Creates the MainMenu component, links it with the scripts found by name, builds the hidden hub
// and then the start screen, settings and tutorial frames. The scripts have to be in the scene
// already: componentOn gives null for a missing one, and that null is stored. The returned
// reference is what later builders read the screen roots from.
MainMenu& buildFrontScreens(pf::Scene& s) {
    SceneObject& control = s.create(object_names::kMainMenu);
    MainMenu& m = control.addComponent<MainMenu>();
    // Both sprite names must be set before buildTabs runs, because it reads them to dress the
    // tabs.
    m.selectedYellowBtn = "ui/buttonSelected";
    m.notSelectedSprite = "ui/button";
    m.audioManager = componentOn<AudioManager>(s, object_names::kAudioManager);
    m.skillTreeScript = componentOn<SkillTree>(s, object_names::kSkillTree);
    m.statsScript = componentOn<AllStats>(s, object_names::kAllStats);
    m.artifactScript = componentOn<Artifacts>(s, object_names::kArtifacts);
    m.goldAndOreScript = componentOn<GoldAndOreMechanics>(s, object_names::kGoldAndOreMechanics);
    m.levelScript = componentOn<LevelMechanics>(s, object_names::kLevelMechanics);
    m.theMineScript = componentOn<TheMine>(s, object_names::kTheMine);
    m.anvilScript = componentOn<TheAnvil>(s, object_names::kTheAnvil);
    m.spawnProjcetilesScript = componentOn<SpawnProjectiles>(s, object_names::kSpawnProjectiles);
    m.endingScript = componentOn<TheEnding>(s, object_names::kTheEnding);
    SetRockScreen* run = componentOn<SetRockScreen>(s, object_names::kSetRockScreen);
    m.rockScreenScript = run;
    if (run) {
        // These pointers are copied once, so the run's component must have its own references
        // filled before this point. The link goes both ways: the run gets the menu here, and the
        // hub object further down.
        m.hexagonColl = run->hexagonColl;
        m.squareColl = run->squareColl;
        m.totalFlowersObject = run->totalFlowersObject;
        m.dustParticleParent = run->dustParticleParent;
        run->mainMenuScript = &m;
    }

    LocalizationScript* texts = componentOn<LocalizationScript>(s, object_names::kLocalizationScript);
    // The hub builders take the texts by reference, so a missing component is created here. The
    // tutorial is passed on as a pointer instead and tested for null before use.
    if (!texts) texts = &s.create(object_names::kLocalizationScript).addComponent<LocalizationScript>();
    Tutorial* tutorial = componentOn<Tutorial>(s, object_names::kTutorial);

    SceneObject& canvas = Canvas(s, "MainMenuCanvas", canvas_order::kHub);
    // The hub stays hidden until the tutorial component has looked at the save.
    SceneObject& hub = Box(s, "Hub", &canvas, {0, 0}, {1920, 1080});
    m.theMainMenu = &hub;
    buildBackgrounds(s, m, hub);
    buildScreens(s, m, *texts, hub);
    buildTabs(s, m, tutorial, *texts, hub);
    buildBarCounters(s, m, hub);
    buildHubButtons(s, m, *texts, hub);
    hub.setActive(false);
    if (run) run->mainMenu = &hub;
    if (tutorial) {
        tutorial->mainMenu = &hub;
        // Found by the name buildBackgrounds gave the dark layer, so the two strings must stay the
        // same.
        tutorial->mainMenuDark = hub.findChild("MainMenuDark");
        tutorial->setRockScreenScript = run;
        tutorial->audioManager = m.audioManager;
        if (auto* results = componentOn<TimeIsUpFrame>(s, object_names::kTimeIsUpFrameControl)) results->tutorialScript = tutorial;
    }

    // One FrontParts goes by reference through the three builders in turn, so anything one of them
    // stores in it is there for the next. Its settings pointer starts out null.
    FrontParts parts{s, m, tutorial, *texts, nullptr};
    buildStartScreen(parts);
    buildSettingsFrame(parts);
    buildTutorialFrames(parts);
    buildTransition(s, m);
    if (tutorial) {
        // Copied in a second step because these MainMenu members belong to the frames and start
        // screen built just above; in the first tutorial block they would be copied too early.
        tutorial->talentTurotialFrame = m.talentTurotialFrame;
        tutorial->theAnvilTutorialFrame = m.theAnvilTutorialFrame;
        tutorial->theMineTutorialFrame = m.theMineTutorialFrame;
        tutorial->artifactTutorialFrame = m.artifactTutorialFrame;
        tutorial->startScreen = m.startScreenCanvas;
        tutorial->startScreenBackground = m.startScreenBackground;
    }
    return m;
}

}  // namespace scene
