// The achievement checker, and the finale over the run field: the three
// diamonds, the craft button, the crafting display with its circle and the
// finished pickaxe's sparkle, and the credits frame that scrolls up with its
// return and exit buttons; with the finale component's references to them and
// to the run's and the start screen's objects it moves.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/ending/BigRockBanner.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/SetRockScreen.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "scene/FrontScreens.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"
#include "scene/UiParts.h"

namespace scene {

using namespace ui;

namespace {

using pf::Color;

/// Over the run's display and its results frame, under the hub.
constexpr int kFinaleFieldOrder = 31;
/// Over the start screen and its frames, under the transition circle.
constexpr int kCreditsOrder = 60;

/// A pop from nothing to a little over full size and back, for the diamonds and the craft button.
pf::AnimationClip popIn() {
    pf::AnimationClip clip;
    clip.name = "PopIn";
    clip.duration = 0.35f;
    clip.apply = [](SceneObject& target, float t) {
        const float s = t < 0.7f ? 1.15f * t / 0.7f : 1.15f - 0.15f * (t - 0.7f) / 0.3f;
        target.setLocalScale({s, s, 1});
    };
    return clip;
}

void addPopIn(SceneObject& o) {
    auto& anim = o.addComponent<pf::Animation>();
    anim.playOnEnable = false;
    anim.addClip(popIn());
}

template <class T>
T* componentOn(pf::Scene& s, const char* name) {
    SceneObject* o = s.findAny(name);
    return o ? o->getComponent<T>() : nullptr;
}

/// One line of the credits: the text element's field and its place on the frame.
struct CreditLine {
    pf::Text* LocalizationScript::*field;
    const char* name;
    float y;
    float size;
    float height;
};

}  // namespace

Achievements& buildAchievements(pf::Scene& s) { return s.create("Achievements").addComponent<Achievements>(); }

TheEnding& buildFinale(pf::Scene& s, MainMenu& hub) {
    TheEnding* found = componentOn<TheEnding>(s, object_names::kTheEnding);
    if (!found) {
        pf::Log::error("buildFinale: the finale component is missing; making one");
        found = &s.create(object_names::kTheEnding).addComponent<TheEnding>();
    }
    TheEnding& e = *found;
    TheEnding* ending = &e;
    e.audioManager = componentOn<AudioManager>(s, object_names::kAudioManager);
    e.anvilScript = componentOn<TheAnvil>(s, object_names::kTheAnvil);
    e.rockScreenScript = componentOn<SetRockScreen>(s, object_names::kSetRockScreen);
    LocalizationScript* texts = componentOn<LocalizationScript>(s, object_names::kLocalizationScript);
    if (SetRockScreen* run = e.rockScreenScript) {
        e.cursorCollider = run->handCollider;
        e.circleObject = run->circleObject;
        e.transitionBlock = run->transitionBlock;
        run->endingScript = &e;
    }

    // ---- over the field: diamonds, craft button, crafting display ----
    SceneObject& field = Canvas(s, "EndingCanvas", kFinaleFieldOrder);
    // Where the run's timer stands, which the finale hides.
    SceneObject& banner = Box(s, "MineTheBigRockBanner", &field, {0, 440}, {1400, 100});
    pf::Text& bannerLabel = Label(s, "mineTheBigRock", &banner, {0, 0}, {1400, 100}, 60, kGold);
    banner.addComponent<BigRockBanner>().label = &bannerLabel.object();
    bannerLabel.object().setActive(false);
    if (texts) texts->mineTheBigRock = &bannerLabel;
    SceneObject& stuff = Box(s, "EndingStuff", &field, {0, 0}, {1920, 1080});
    e.endingStuff = &stuff;
    // The crafting frame lies under the diamonds that slide onto it. It fades in
    // from transparent to a dark stone panel.
    pf::Image& frame =
        Picture(s, "CraftingFrame", &stuff, {0, 40}, {620, 620}, "ui/panel", Color{0.2f, 0.18f, 0.24f, 0});
    frame.raycastTarget = false;
    e.craftingFrame = &frame;
    frame.object().setActive(false);
    // Shown in the order 1, 3, 2: left, right, then the one in the middle.
    const struct {
        SceneObject** slot;
        const char* name;
        Vec2 at;
    } diamonds[] = {
        {&e.diamond1, "diamond1", {-330, 120}},
        {&e.diamond2, "diamond2", {0, 250}},
        {&e.diamond3, "diamond3", {330, 120}},
    };
    for (const auto& d : diamonds) {
        pf::Image& picture = Picture(s, d.name, &stuff, d.at, {70, 70}, "finale/diamond");
        picture.raycastTarget = false;
        addPopIn(picture.object());
        picture.object().setActive(false);
        *d.slot = &picture.object();
    }

    pf::Image& outline = Picture(s, "OutLineCircle", &stuff, {0, 90}, {300, 300}, "anvil/circleOutline", kGold);
    outline.raycastTarget = false;
    e.outLineCircle = &outline.object();
    e.outLineCircle->setActive(false);
    pf::Image& circle = Picture(s, "CraftingCircle", &stuff, {0, 90}, {270, 270}, "ui/circle", Color{0.6f, 0.9f, 1, 0.8f});
    circle.raycastTarget = false;
    circle.fillDirection = pf::FillDirection::BottomToTop;
    circle.setFillAmount(0);
    e.craftingCircle = &circle;
    circle.object().setActive(false);
    e.craftingText = &Label(s, "CraftingText", &stuff, {0, -140}, {500, 70}, 44, kGold);
    e.craftingText->object().setActive(false);
    SceneObject& sparkle = Box(s, "CraftedParticle", &stuff, {0, 90}, {10, 10});
    auto& particle = sparkle.addComponent<pf::ParticleEffect>();
    particle.configure({.duration = 0.1f, .burst = 70, .rate = 0, .speedMin = 150, .speedMax = 460,
                        .lifetimeMin = 0.7f, .lifetimeMax = 1.4f, .sizeMin = 10, .sizeMax = 24,
                        .startColor = Color{0.75f, 0.95f, 1, 1}, .endColor = Color{1, 1, 1, 0},
                        .sprites = {"particle/star"}, .sortingOrder = 95});
    e.craftedParticle = &particle;
    sparkle.setActive(false);

    // Catches the pointer while the diamonds appear; the craft button lies over it.
    pf::Image& block = Picture(s, "EndingBlockScreen", &stuff, {0, 0}, {3400, 1400}, "ui/white", Color{0, 0, 0, 0});
    block.raycastTarget = true;
    e.blockScreen = &block.object();
    e.blockScreen->setActive(false);
    SceneObject& craft = Button(s, "CraftDiamondPickaxeBtn", &stuff, {0, -300}, {520, 110},
                                [ending] { ending->PressCraftPickaxe(); }, ButtonLook{"ui/buttonSelected"});
    pf::Text& craftLabel = Label(s, "craftPickaxe", &craft, {0, 3}, {500, 90}, 40, kDarkText);
    addPopIn(craft);
    e.craftButton = &craft;
    craft.setActive(false);
    stuff.setActive(false);

    // ---- the credits: a black frame that starts below its first three items and scrolls up ----
    SceneObject& credits = Canvas(s, "FinaleCreditsCanvas", kCreditsOrder);
    SceneObject& black = Box(s, "CreditsBlackFrame", &credits, {0, -2248.18f}, {1920, 10});
    // Black from the return buttons up past the first items, so it covers the
    // screen at both ends of the scroll.
    pf::Image& backdrop = Picture(s, "CreditsBackdrop", &black, {0, 925}, {3400, 3900}, "ui/white", Color{0, 0, 0, 1});
    backdrop.raycastTarget = true;
    e.creditsBlackFrame = &black;
    pf::Text& youCrafted = Label(s, "youCraftedDiamond", &black, {0, 2520}, {1500, 90}, 62, kGold);
    e.youCraftedText = &youCrafted.object();
    pf::Image& icon = Picture(s, "DiamondPickaxeIcon", &black, {0, 2290}, {280, 280}, "pickaxe/14");
    icon.raycastTarget = false;
    e.diamondPickaxeIcon = &icon.object();
    pf::Text& thankYou = Label(s, "thankYOuForPlaying", &black, {0, 2040}, {1500, 80}, 54);
    e.thankYouForPlayingText = &thankYou.object();
    // What the player was thanked for playing: the game's emblem.
    pf::Image& emblem = Picture(s, "CreditsEmblem", &thankYou.object(), {0, -200}, {300, 250}, "title/emblem");
    emblem.raycastTarget = false;
    const CreditLine lines[] = {
        {&LocalizationScript::developedByEnd, "developedByEnd", 1640, 44, 70},
        {&LocalizationScript::creditsProgramming, "creditsProgramming", 1530, 36, 60},
        {&LocalizationScript::creditsDesign, "creditsDesign", 1460, 36, 60},
        {&LocalizationScript::creditsPlaytesting, "creditsPlaytesting", 1390, 36, 60},
        {&LocalizationScript::customArtByEnd, "customArtByEnd", 1270, 44, 70},
        {&LocalizationScript::musicByEnd, "musicByEnd", 1170, 44, 70},
        {&LocalizationScript::againThankYou, "againThankYou", 800, 46, 80},
        {&LocalizationScript::aSteamReview, "aSteamReview", 660, 36, 110},
        {&LocalizationScript::alsoJoin, "alsoJoin", 480, 36, 140},
        {&LocalizationScript::whatWouldDoNext, "whatWouldDoNext", -300, 48, 80},
    };
    for (const CreditLine& l : lines) {
        pf::Text& t = Label(s, l.name, &black, {0, l.y}, {1600, l.height}, l.size);
        t.wordWrap = true;
        if (texts) texts->*l.field = &t;
    }
    SceneObject& back = Button(s, "DelvmoorCreditsBtn", &black, {-230, -460}, {400, 110},
                               [ending] { ending->GoToMainMenu(); }, ButtonLook{"ui/buttonSelected"});
    pf::Text& backLabel = Label(s, "delvmoorCredits", &back, {0, 3}, {380, 90}, 40, kDarkText);
    SceneObject& exit = Button(s, "ExitGameCreditsBtn", &black, {230, -460}, {400, 110},
                               [] { pf::Application::quit(); });
    pf::Text& exitLabel = Label(s, "exitGameCredits", &exit, {0, 3}, {380, 90}, 40, kDarkText);
    if (texts) {
        texts->craftPickaxe = &craftLabel;
        texts->youCraftedDiamond = &youCrafted;
        texts->thankYOuForPlaying = &thankYou;
        texts->delvmoorCredits = &backLabel;
        texts->exitGameCredits = &exitLabel;
    }
    black.setActive(false);

    // ---- the start screen's objects the credits move, and the tree's finale button ----
    e.startScreen = hub.startScreenCanvas;
    e.startScreenbackground = hub.startScreenBackground;
    e.flags = hub.flags;
    e.mainMenuSettingsBtn = s.findAny("SettingsBtn");
    if (SkillTree* tree = componentOn<SkillTree>(s, object_names::kSkillTree)) e.endingButton = tree->endingButton;
    return e;
}

}  // namespace scene
