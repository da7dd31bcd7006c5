// The Mine screen: the mine's entrance with its locked look and buy button, the
// cycle's progress bar, the time and bars upgrade buttons with their panels and
// price texts, the chance of each metal, the info button with its tooltip, and
// the place the Mine's bar pop-ups start from (they fly to the hub's bar totals).
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheMine.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/Metals.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiCanvas.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Color;
using pf::Vec2;
using namespace parts;

const Color kDark{0.16f, 0.13f, 0.1f, 1};

/// A short bounce of the entrance when a batch is mined.
pf::AnimationClip minedBounce() {
    pf::AnimationClip clip;
    clip.name = "MineMined";
    clip.duration = 0.3f;
    clip.apply = [](SceneObject& target, float t) {
        const float s = 1.0f + 0.08f * (t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f);
        target.setLocalScale({s, s, 1});
    };
    return clip;
}

/// The Mine's bar pop-up drawn as interface art, so it shows over the hub:
/// a bar icon per metal, switched on by the pop-up's decoded scale.
void buildBarPopUpTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& bar = s.createTemplate("MineMaterialPopUp_ui");
    bar.addComponent<pf::RectArea>(Vec2{1, 1});
    bar.setTag("MinePopUp");
    for (int i = 0; i < 8; ++i) {
        pf::Image& icon = image(s, std::string(metalSheet()[static_cast<std::size_t>(i)].barIcon), &bar, {0, 0},
                                {110, 110}, std::string("icon/") + kMetalNames[i]);
        icon.object().setActive(false);
    }
    bar.addComponent<MineMaterialMechanics>().isMinePopUp = true;
    bar.setActive(false);
    pool.mineMaterialTemplate = &bar;
}

}  // namespace

TheMine& buildMineScreen(pf::Scene& s, SceneObject& screen) {
    TheMine* found = nullptr;
    if (SceneObject* owner = s.findAny(object_names::kTheMine)) found = owner->getComponent<TheMine>();
    if (!found) {
        pf::Log::error("buildMineScreen: the Mine component is missing; making one");
        found = &s.create(object_names::kTheMine).addComponent<TheMine>();
    }
    TheMine& m = *found;
    TheMine* mine = &m;
    if (SceneObject* o = s.findAny(object_names::kAudioManager)) m.audioManager = o->getComponent<AudioManager>();
    if (SceneObject* o = s.findAny(object_names::kGoldAndOreMechanics)) m.goldScript = o->getComponent<GoldAndOreMechanics>();
    LocalizationScript* texts = nullptr;
    if (SceneObject* o = s.findAny(object_names::kLocalizationScript)) texts = o->getComponent<LocalizationScript>();
    m.locScript = texts;

    // High enough that the touch layout's upgrade buttons, low on the panel,
    // stay clear of the hub's bar counters along the bottom.
    SceneObject& panel = rect(s, "MinePanel", &screen, {0, 40}, {1400, 740});

    // ---- the entrance, its locked look and the buy button ----
    SceneObject& entrance = image(s, "MineEntrance", &panel, {-170, 120}, {560, 380}, "mine/entrance").object();
    auto& bounce = entrance.addComponent<pf::Animation>();
    bounce.playOnEnable = false;
    bounce.addClip(minedBounce());
    m.mineMinedAnim = &bounce;
    m.purchaseMineBtn = &button(s, "PurchaseMineBtn", &panel, {-170, -190}, {420, 120}, "ui/buttonSelected",
                                [mine] { mine->PurchaseTheMine(); });
    // The locked look goes with the buy button, which the hub shows only while
    // the Mine is not bought (a loaded Mine is never shown locked).
    m.lockedMine = &image(s, "LockedMine", m.purchaseMineBtn, {0, 310}, {560, 380}, "mine/locked").object();
    pf::Text& unlockLabel =
        text(s, "unlockTheMine", m.purchaseMineBtn, {0, 22}, {400, 60}, 30, kDark, pf::HAlign::Center, true);
    m.theMinePriceText = &text(s, "theMinePriceText", m.purchaseMineBtn, {0, -28}, {400, 44}, 30, kDark);
    m.purchaseMineBtn->setActive(false);

    // ---- the cycle's progress bar ----
    m.mineProgressBar = &rect(s, "MineProgressBar", &panel, {-170, -110}, {560, 36});
    m.mineProgressBar->addComponent<pf::Image>("ui/bar", Color{0.1f, 0.1f, 0.12f, 1}).raycastTarget = false;
    pf::Image& fill = image(s, "MineProgressFill", m.mineProgressBar, {0, 0}, {552, 28}, "ui/white", kGold);
    auto& slider = m.mineProgressBar->addComponent<pf::Slider>(0.0f, 1.0f, 0.0f);
    slider.interactable = false;
    slider.fill = &fill;
    m.mineSlider = &slider;
    m.mineProgressBar->setActive(false);

    // ---- the two upgrades: button, price and describing panel ----
    struct Upgrade {
        const char* name;
        float x;
        const char* art;
        SceneObject* TheMine::*button;
        pf::Text* TheMine::*price;
        SceneObject* TheMine::*panel;
        SceneObject* TheMine::*touchButton;
        pf::Component* TheMine::*outline;
        pf::Animation* TheMine::*panelAnim;
        pf::Text* LocalizationScript::*line1;
        pf::Text* LocalizationScript::*line2;
        void (TheMine::*press)();
    };
    const Upgrade upgrades[2] = {
        // Left of the hub's run button, which stands in the bottom right corner.
        {"MineSpeed", -520, "mine/speed", &TheMine::mineSpeedBtn, &TheMine::mineTimePriceText, &TheMine::tooltipSpeed,
         &TheMine::speedBUTTON, &TheMine::btn1Outline, &TheMine::tooltip1Anim, &LocalizationScript::timeToMine,
         &LocalizationScript::timeToMineUpgraded, &TheMine::UpgradeMineTime},
        {"MineBars", -20, "mine/bars", &TheMine::mineOreBtn, &TheMine::mineMaterialPriceText, &TheMine::tooltipBars,
         &TheMine::barsBUTTON, &TheMine::btn2Outline, &TheMine::tooltip2Anim, &LocalizationScript::materialsMined,
         &LocalizationScript::materialsMinedUpgraded, &TheMine::UpgradeMinedMaterials},
    };
    // The touch layout places the panels and buttons at fixed spots of their
    // parent; this box puts those spots above the bar counters and left of the
    // hub's run button. The desktop places below are the panel's, as drawn.
    const Vec2 boxAt{-100, 90};
    SceneObject& upgradesBox = rect(s, "MineUpgrades", &panel, boxAt, {10, 10});
    for (const Upgrade& u : upgrades) {
        const std::string n = u.name;
        // The panel sits before the button among their siblings, so the touch
        // layout's move of the panel keeps it under the button.
        SceneObject& describe =
            rect(s, n + "_tooltip", &upgradesBox, Vec2{u.x + 125, -215} - boxAt, {440, 100});
        describe.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
        auto& panelAnim = describe.addComponent<pf::Animation>();
        panelAnim.playOnEnable = false;
        m.*u.panelAnim = &panelAnim;
        pf::Text& line1 = text(s, n + "_line1", &describe, {0, 22}, {420, 40}, 22, Color::white());
        pf::Text& line2 = text(s, n + "_line2", &describe, {0, -22}, {420, 40}, 22, Color{0.55f, 0.95f, 0.5f, 1});
        if (texts) {
            texts->*u.line1 = &line1;
            texts->*u.line2 = &line2;
        }
        m.*u.panel = &describe;
        describe.setActive(false);

        SceneObject& b = button(s, n + "Btn", &upgradesBox, Vec2{u.x + 125, -320} - boxAt, {360, 90}, "ui/button",
                                [mine, press = u.press] { (mine->*press)(); });
        image(s, n + "_icon", &b, {-140, 0}, {64, 64}, u.art);
        m.*u.price = &text(s, n + "_price", &b, {30, 0}, {280, 60}, 30, kDark, pf::HAlign::Left);
        pf::Image& outline = image(s, n + "_outline", &b, {0, 0}, {372, 102}, "ui/outline", kGold);
        m.*u.outline = &outline;
        m.*u.button = &b;
        m.*u.touchButton = &b;
        // On a desktop the pointer over the button opens its panel above it.
        Tooltip& hover = b.addComponent<Tooltip>();
        hover.isTheMineBtn = true;
        const bool timeButton = &u == &upgrades[0];
        hover.isMineTimeBtn = timeButton;
        hover.isMineOreBtn = !timeButton;
        (timeButton ? hover.theMineTimeTooltip : hover.theMineOreTooltip) = &describe;
        hover.locScript = texts;
        b.setActive(false);
    }

    // ---- chances per metal ----
    SceneObject& chances = rect(s, "MineChances", &panel, {490, 95}, {300, 470});
    chances.addComponent<pf::Image>("ui/panel", Color{0.12f, 0.11f, 0.14f, 0.9f}).raycastTarget = false;
    for (int i = 0; i < 8; ++i) {
        const float y = 196.0f - 56.0f * static_cast<float>(i);
        image(s, std::string("MineChance_") + kMetalNames[i] + "_icon", &chances, {-90, y}, {48, 48},
              std::string("icon/") + kMetalNames[i]);
        pf::Text& t = text(s, std::string(kMetalNames[i]) + "Chance_text", &chances, {40, y}, {180, 50}, 30,
                           Color::white(), pf::HAlign::Left);
        // Metals the tree has not unlocked show a dash until their first chance.
        t.setText("-");
        t.object().setActive(false);
        m.chanceTexts[static_cast<std::size_t>(i)] = &t;
    }

    // ---- info button and tooltip ----
    SceneObject& info =
        button(s, "TheMineInfoBtn", &panel, {620, 330}, {64, 64}, "mine/info", [mine] { mine->OpenTooltip(); });
    SceneObject& dark = rect(s, "TheMineInfoDark", &screen, {0, 0}, {3200, 1200});
    dark.addComponent<pf::Image>("ui/white", Color{0, 0, 0, 0.6f});
    m.infoTooltipDark = &dark;
    dark.setActive(false);
    SceneObject& tip = rect(s, "TheMineInfoTooltip", &screen, {0, 60}, {640, 260});
    tip.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
    auto& tipAnim = tip.addComponent<pf::Animation>();
    tipAnim.playOnEnable = false;
    m.infoTooltipAnim = &tipAnim;
    pf::Text& tipText =
        text(s, "theMineTooltipText", &tip, {0, 0}, {600, 240}, 30, Color::white(), pf::HAlign::Center, true);
    m.infoTooltip = &tip;
    tip.setActive(false);
    Tooltip& infoHover = info.addComponent<Tooltip>();
    infoHover.isTheMineInfo = true;
    infoHover.infoTooltip = &tip;
    infoHover.locScript = texts;
    m.closeInfoTooltip = &button(s, "TheMineInfoClose", &screen, {0, -130}, {220, 70}, "ui/button",
                                 [mine] { mine->CloseTooltip(); });
    pf::Text& closeLabel = text(s, "theMineInfoClose", m.closeInfoTooltip, {0, 0}, {200, 60}, 30, kDark);
    m.closeInfoTooltip->setActive(false);
    if (texts) {
        texts->unlockTheMine = &unlockLabel;
        texts->theMineTooltipText = &tipText;
        texts->theMineInfoClose = &closeLabel;
    }

    // ---- the sign of the sign-buff talent: its buff is the Mine's, so it stands in the Mine's corner ----
    if (LevelMechanics* levels = componentOn<LevelMechanics>(s, "LevelMechanics")) {
        if (SceneObject* sign = levels->sign) {
            sign->setParent(&panel, false);
            sign->setLocalPosition({-575, 265, 0});
            sign->setLocalScale({0.75f, 0.75f, 1});
        }
    }

    // ---- where the bar pop-ups start: the entrance ----
    // The pop-ups' parent is a canvas of its own over the hub, laid over the
    // entrance, so a pop-up taken from the pool is live wherever it is.
    if (SceneObject* o = s.findAny(object_names::kObjectPool)) {
        if (ObjectPool* pool = o->getComponent<ObjectPool>()) {
            if (SceneObject* parent = pool->theMineMaterialParent) {
                parent->addComponent<pf::UiCanvas>(33);
                parent->addComponent<pf::RectArea>(Vec2{1, 1});
                const pf::Vec3 at = entrance.worldPosition();
                parent->setLocalScale(screen.lossyScale());
                parent->setWorldPosition({at.x, at.y, 0});
            }
            buildBarPopUpTemplate(s, *pool);
        }
    }
    // The hub's Mine tab shows the buy button, or the bar and the upgrades.
    if (MainMenu* hub = componentOn<MainMenu>(s, object_names::kMainMenu)) {
        hub->unlockTheMineBtn = m.purchaseMineBtn;
        hub->theMineProgressBar = m.mineProgressBar;
        hub->theMineMiningSpeedUpgrade = m.mineSpeedBtn;
        hub->theMineOreUpgrade = m.mineOreBtn;
        hub->theMineTooltip1 = m.tooltipSpeed;
        hub->theMineTooltip2 = m.tooltipBars;
        hub->theMineInfoHover = &info;
        hub->theMineScript = &m;
    }
    return m;
}

}  // namespace scene
