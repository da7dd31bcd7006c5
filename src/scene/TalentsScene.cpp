// The talents screen: the level with its experience bar, talent points, the talent
// level and rock durability lines, the card row of three slots under their covers,
// the 20 cards and the grid of chosen talents with their badges, the reveal button
// with its price, the blockers and markers; the level-up banner and the energy-drink
// icon of the run; the sign of the sign-buff talent. All wired to LevelMechanics
// and to the card texts of LocalizationScript.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/front/effects/HoverOverIncreaseSize.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SpawnProjectiles.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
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

const char* const kTalentIds[] = {
#define TALENT(n, id, card, badge, text) #id,
#include "game/progression/levels/Talents.def"
};
const char* const kCardObjects[] = {
#define TALENT(n, id, card, badge, text) card,
#include "game/progression/levels/Talents.def"
};
const char* const kBadgeObjects[] = {
#define TALENT(n, id, card, badge, text) badge,
#include "game/progression/levels/Talents.def"
};
constexpr int kTextNumbers[] = {
#define TALENT(n, id, card, badge, text) text,
#include "game/progression/levels/Talents.def"
};


// A card, and its cover a little larger; the slots stand 424 apart.
constexpr Vec2 kCardSize{380, 500};
constexpr Vec2 kCoverSize{390, 510};

// The talents' texts wrap within their rectangles.
pf::Text& wrappedText(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, float fontSize,
                      Color color = Color::white()) {
    return text(s, name, parent, at, size, fontSize, color, pf::HAlign::Center, true);
}

// A clip that scales its object between two uniform scales.
pf::AnimationClip scaleClip(const char* name, float duration, float from, float to) {
    return pf::AnimationClip{name, duration, false, [from, to](SceneObject& o, float t) {
                                 const float k = from + (to - from) * t;
                                 o.setLocalScale({k, k, 1});
                             }};
}

// A full-screen blocker: an invisible image that catches the pointer.
SceneObject& blocker(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject& o = rect(s, name, parent, at, size);
    o.addComponent<pf::Image>("ui/white", Color{0, 0, 0, 0});
    o.setActive(false);
    return o;
}

}  // namespace

LevelMechanics& buildTalentsScreen(pf::Scene& s, MainMenu& hub, SceneObject& screen, SceneObject& runCanvas) {
    LevelMechanics* found = nullptr;
    if (SceneObject* owner = s.findAny(object_names::kLevelMechanics)) found = owner->getComponent<LevelMechanics>();
    if (!found) {
        pf::Log::error("buildTalentsScreen: the levels component is missing; making one");
        found = &s.create(object_names::kLevelMechanics).addComponent<LevelMechanics>();
    }
    LevelMechanics& lm = *found;
    LocalizationScript* loc = nullptr;
    if (SceneObject* o = s.findAny(object_names::kLocalizationScript)) loc = o->getComponent<LocalizationScript>();
    lm.locScript = loc;
    if (SceneObject* o = s.findAny(object_names::kAudioManager)) lm.audioManager = o->getComponent<AudioManager>();
    if (SceneObject* o = s.findAny(object_names::kTutorial)) lm.tutorialScript = o->getComponent<Tutorial>();
    if (SceneObject* o = s.findAny(object_names::kSpawnProjectiles)) lm.spawnProjectilesScript = o->getComponent<SpawnProjectiles>();
    LevelMechanics* levels = &lm;

    SceneObject& panel = rect(s, "TalentsPanel", &screen, {0, -30}, {1820, 900});
    panel.addComponent<pf::Image>("ui/panel", Color{0.14f, 0.12f, 0.19f, 0.95f});

    // ---- level, experience, points ----
    image(s, "LevelCircle", &panel, {-720, 360}, {130, 130}, "ui/circle", Color{0.45f, 0.25f, 0.7f, 1});
    lm.levelText = &wrappedText(s, "levelText", &panel, {-720, 360}, {130, 90}, 64, Color::white());
    SceneObject& bar = rect(s, "xpSlider", &panel, {-300, 380}, {640, 34});
    bar.addComponent<pf::Image>("ui/bar", Color{0.2f, 0.18f, 0.26f, 1});
    pf::Image& fill = image(s, "Fill", &bar, {0, 0}, {640, 34}, "ui/bar", Color{0.6f, 0.35f, 0.95f, 1});
    pf::Slider& slider = bar.addComponent<pf::Slider>(0.0f, 1.0f, 0.0f);
    slider.interactable = false;
    slider.fill = &fill;
    lm.xpSlider = &slider;
    lm.needToReachText = &wrappedText(s, "needToReachText", &panel, {-300, 335}, {640, 44}, 30, kLabel);
    // The points' frame belongs to the talents tab: the hub shows and hides it.
    SceneObject& points = rect(s, "totalTalentPointsFrame", &panel, {228, 380}, {200, 60});
    image(s, "TalentPointIcon", &points, {-68, 0}, {56, 56}, "talent/point", kGold);
    lm.talentScreen_talentPoints = &wrappedText(s, "talentScreen_talentPoints", &points, {27, 0}, {140, 56}, 44, kGold);
    hub.totalTalentPointsFrame = &points;
    pf::Text& talentLevel = wrappedText(s, "talentLevelText", &panel, {560, 385}, {420, 50}, 34, Color::white());
    talentLevel.object().addComponent<pf::Animation>().addClip(scaleClip("TalentLevelPop", 0.3f, 1.3f, 1.0f));
    talentLevel.object().getComponent<pf::Animation>()->playOnEnable = false;
    lm.talentLevelText = &talentLevel;
    button(s, "TalentLevelInfoBtn", &panel, {800, 385}, {46, 46}, "talent/info", Color::white(),
           [levels] { levels->OpenTalentLevelTooltip(); });

    // ---- the card row: three slots, their covers, the 20 cards ----
    SceneObject& row = rect(s, "CardRow", &panel, {60, 40}, {1300, 460});
    lm.cardRow = &row;
    const float slotX[3] = {-424, 0, 424};
    for (int n = 1; n <= kTalentCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        SceneObject& card = rect(s, kCardObjects[i], &row, {0, 14.6f}, kCardSize);
        card.addComponent<pf::Image>("talent/card");
        // The card's click picks its slot (from where the pointer entered) and flies it.
        card.addComponent<HoverOverIncreaseSize>();
        const std::string id = kTalentIds[i];
        card.addComponent<pf::Button>().onClick.add([levels, id] {
            levels->ChooseTalent();
            levels->MoveCard(id);
        });
        auto& anim = card.addComponent<pf::Animation>();
        anim.playOnEnable = false;
        anim.addClip(pf::AnimationClip{"TalentCardDown", 0.3f, false, [](SceneObject& o, float t) {
                                           pf::Vec3 p = o.localPosition();
                                           o.setLocalPosition({p.x, 14.6f - 700.0f * t * t, 0});
                                       }});
        image(s, "Icon", &card, {0, 180}, {110, 110}, "talent/" + std::to_string(n));
        const int textNumber = kTextNumbers[i];
        // Two lines for the longest names; the descriptions, eight lines of the
        // longest language, take the card's lower half.
        pf::Text& name = wrappedText(s, "Name", &card, {0, 85}, {360, 76}, 28, kGold);
        pf::Text& desc = wrappedText(s, "Description", &card, {0, -100}, {356, 280}, 25, Color::white());
        if (loc) {
            loc->cardNameTexts[static_cast<std::size_t>(textNumber - 1)] = &name;
            loc->cardDescTexts[static_cast<std::size_t>(textNumber - 1)] = &desc;
        }
        card.setActive(false);
        lm.cards[i] = &card;
    }
    for (int k = 0; k < 3; ++k) {
        SceneObject& slot = rect(s, "CardSlot" + std::to_string(k), &row, {slotX[k], 14.6f}, kCardSize);
        SceneObject& cover = rect(s, "lockedTalent" + std::to_string(k + 1), &slot, {0, 0}, kCoverSize);
        cover.addComponent<pf::Image>("talent/cover");  // keeps the card from being clicked
        auto& anim = cover.addComponent<pf::Animation>();
        anim.playOnEnable = false;
        anim.addClip(scaleClip("RemoveBlockedCard", 0.25f, 1.0f, 0.0f));
        anim.addClip(scaleClip("BlockedCardDown", 0.25f, 0.0f, 1.0f));
        lm.lockedTalents[static_cast<std::size_t>(k)] = &anim;
        // The hub puts a cover back whole on every tab switch.
        SceneObject** hubCover[3] = {&hub.lockedTalent1, &hub.lockedTalent2, &hub.lockedTalent3};
        *hubCover[k] = &cover;
    }
    // Markers over the slots that a smaller hand leaves empty, with the cards-left line.
    const char* markerNames[3] = {"card1Left", "card2Left", "cardAllChosen"};
    const float markerX[3] = {424, 0, -424};
    pf::Text** leftTexts[3] = {loc ? &loc->talentLeft1 : nullptr, loc ? &loc->talentLeft2 : nullptr,
                               loc ? &loc->talentLeft3 : nullptr};
    SceneObject* markers[3];
    for (int k = 0; k < 3; ++k) {
        SceneObject& m = rect(s, markerNames[k], &row, {markerX[k], 14.6f}, kCoverSize);
        m.addComponent<pf::Image>("talent/cover", Color{0.3f, 0.3f, 0.35f, 1});
        pf::Text& line = wrappedText(s, "talentLeft" + std::to_string(k + 1), &m, {0, 0}, {280, 300}, 26, kLabel);
        if (leftTexts[k]) *leftTexts[k] = &line;
        m.setActive(false);
        markers[k] = &m;
    }
    lm.card1Left = markers[0];
    lm.card2Left = markers[1];
    lm.cardAllChosen = markers[2];

    // ---- reveal ----
    // The reveal button and the choose line in its place, shown with the talents tab.
    SceneObject& revealArea = rect(s, "unlockTalentsBtn", &panel, {60, -340}, {480, 140});
    hub.unlockTalentsBtn = &revealArea;
    SceneObject& unlock = rect(s, "unlockParent", &revealArea, {0, 0}, {480, 140});
    button(s, "RevealButton", &unlock, {0, 20}, {440, 84}, "ui/button", Color{0.55f, 0.3f, 0.85f, 1},
           [levels] { levels->UnlockTalents(); });
    pf::Text& revealLabel = wrappedText(s, "revealTalentCards", &unlock, {0, 20}, {420, 70}, 30, Color::white());
    if (loc) loc->revealTalentCards = &revealLabel;
    lm.revealTalentsPriceText = &wrappedText(s, "revealTalentsPriceText", &unlock, {0, -48}, {400, 44}, 28, Color::white());
    lm.unlockParent = &unlock;
    SceneObject& choose = rect(s, "choose1Parent", &revealArea, {0, 0}, {480, 140});
    pf::Text& chooseLabel = wrappedText(s, "choose1", &choose, {0, 0}, {460, 90}, 52, kGold);
    if (loc) loc->choose1 = &chooseLabel;
    choose.setActive(false);
    lm.choose1Parent = &choose;
    lm.blockBtn = &blocker(s, "blockBtn", &panel, {60, -340}, {480, 140});
    SceneObject& allChosen = rect(s, "allTalentCardsChosenBlockBtn", &panel, {60, -340}, {520, 150});
    allChosen.addComponent<pf::Image>("ui/tooltip");
    pf::Text& allChosenLabel = wrappedText(s, "allCardsChosen", &allChosen, {0, 0}, {500, 130}, 30, kGold);
    if (loc) loc->allCardsChosen = &allChosenLabel;
    allChosen.setActive(false);
    lm.allTalentCardsChosenBlockBtn = &allChosen;
    // Hints: a golden cursor on a desktop, a golden circle on touch. The card's
    // hint stands with the "choose one" line, beside the first card and off its
    // text, so it shows only while a revealed hand waits; the reveal's hint stands
    // with the reveal button, on its side away from the run button.
    lm.goldenCursorCard = &image(s, "goldenCursorCard", &choose, {-650, 230}, {60, 60}, "cursor/arrow", kGold).object();
    lm.goldenCursorLeft = &image(s, "goldenCursorLeft", &unlock, {-280, 20}, {60, 60}, "cursor/arrow", kGold).object();
    lm.goldenCircleCard = &image(s, "goldenCircleCard", &choose, {-650, 230}, {60, 60}, "talent/hintCircle", kGold).object();
    lm.goldenCircleLeft = &image(s, "goldenCircleLeft", &unlock, {-280, 20}, {60, 60}, "talent/hintCircle", kGold).object();

    // ---- chosen talents ----
    // Three to a row under the level circle, so the badges never cover the level.
    SceneObject& chosenArea = rect(s, "unlockedTalentsParet", &panel, {-770, -110}, {240, 560});
    hub.unlockedTalentsParet = &chosenArea;
    SceneObject& grid = rect(s, "talentGrid", &chosenArea, {0, 0}, {240, 560});
    auto& layout = grid.addComponent<pf::GridLayout>();
    layout.cellSize = {80, 80};
    layout.columns = 3;
    for (int n = 1; n <= kTalentCount; ++n) {
        SceneObject& badge = rect(s, kBadgeObjects[n - 1], &grid, {0, 0}, {72, 72});
        badge.addComponent<pf::Image>("talent/" + std::to_string(n));
        badge.setActive(false);
        lm.badges[static_cast<std::size_t>(n - 1)] = &badge;
    }
    lm.moveCardHere = &rect(s, "moveCardHere", &grid, {0, 0}, {72, 72});
    lm.talentGrid = &grid;

    // ---- tooltips opened with a button on touch devices ----
    auto tooltip = [&](const char* name, const char* dark, const char* close, pf::Text* LocalizationScript::*closeLabel,
                       auto closeFn) {
        SceneObject& d = blocker(s, dark, &screen, {0, 0}, {1920, 1080});
        d.getComponent<pf::Image>()->color = Color{0, 0, 0, 0.6f};
        SceneObject& t = rect(s, name, &screen, {0, 45}, {420, 240});
        // It lets the pointer through, so a desktop hover under it is not lost to it.
        t.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
        t.setActive(false);
        // The hover opens it at this size on a desktop, with a short pop (switched off
        // on touch, where a tap enlarges it further); the pop is added once it is
        // hidden, so it first plays at the first opening.
        constexpr float kDesktopScale = 1.3f;
        t.setLocalScale({kDesktopScale, kDesktopScale, 1});
        auto& pop = t.addComponent<pf::Animation>();
        pop.addClip(scaleClip("TooltipPop", 0.12f, 0.85f * kDesktopScale, kDesktopScale));
        pop.defaultClip = "TooltipPop";
        // Under the tooltip as the touch opening enlarges it (2.1 times).
        SceneObject& c = button(s, close, &screen, {0, -290}, {240, 70}, "ui/button", Color::white(), closeFn);
        pf::Text& label = text(s, std::string(close) + "_label", &c, {0, 0}, {220, 60}, 30, Color{0.16f, 0.13f, 0.1f, 1});
        if (loc) loc->*closeLabel = &label;
        c.setActive(false);
        return std::array<SceneObject*, 3>{&t, &d, &c};
    };
    auto talentTip = tooltip("talentTooltip", "talentDark", "closeTalentBtn", &LocalizationScript::talentClose, [levels] { levels->CloseTalentTooltip(); });
    lm.talentTooltip = talentTip[0];
    lm.talentDark = talentTip[1];
    lm.closeTalentBtn = talentTip[2];
    lm.talentTooltipAnim = lm.talentTooltip->getComponent<pf::Animation>();
    if (loc) {
        loc->talentName_tooltip = &wrappedText(s, "talentName_tooltip", lm.talentTooltip, {0, 80}, {400, 50}, 26, kGold);
        loc->talentDesc_tooltip = &wrappedText(s, "talentDesc_tooltip", lm.talentTooltip, {0, -20}, {400, 170}, 18);
    }
    auto levelTip = tooltip("talentLevelTooltip", "talentLevelDark", "closeTalentLevelTooltip",
                            &LocalizationScript::talentLevelClose,
                            [levels] { levels->CloseTalentLevelTooltip(); });
    lm.talentLevelTooltip = levelTip[0];
    lm.talentLevelDark = levelTip[1];
    lm.closeTalentLevelTooltip = levelTip[2];
    lm.talentLevelAnim = lm.talentLevelTooltip->getComponent<pf::Animation>();
    // The level tooltip holds the rock durability of the talent level, one line.
    lm.talentLevelTooltip->getComponent<pf::RectArea>()->setSize({420, 80});
    lm.rockDurabilityTooltipText =
        &wrappedText(s, "rockDurabilityTooltipText", lm.talentLevelTooltip, {0, 0}, {400, 60}, 28, Color::white());

    // Desktop hovers: a chosen talent's badge shows its card in the talent tooltip,
    // the talent level its durability (touch opens both with the info buttons).
    for (int n = 1; n <= kTalentCount; ++n) {
        auto& hover = lm.badges[static_cast<std::size_t>(n - 1)]->addComponent<Tooltip>();
        hover.isLeftTalent = true;
        hover.talentNumber = kTextNumbers[n - 1];
        hover.talentTooltp = lm.talentTooltip;
        hover.locScript = loc;
    }
    lm.talentLevelText->raycastTarget = true;
    auto& levelHover = lm.talentLevelText->object().addComponent<Tooltip>();
    levelHover.isTalentLevelText = true;
    levelHover.talentLevelTooltip = lm.talentLevelTooltip;
    levelHover.locScript = loc;
    button(s, "TalentInfoBtn", &panel, {-600, 230}, {46, 46}, "talent/info", Color::white(),
           [levels] { levels->OpenTalenTooltip(); });

    // While cards move nothing on the screen takes a click.
    lm.blockFrame = &blocker(s, "blockFrame", &screen, {0, 0}, {1920, 1080});

    // ---- the sign of the sign-buff talent ----
    SceneObject& signObject = rect(s, "sign", &screen, {700, -330}, {300, 150});
    signObject.addComponent<pf::Image>("talent/sign");
    lm.signBuffText = &wrappedText(s, "signBuffText", &signObject, {0, 10}, {260, 100}, 22, Color{0.2f, 0.12f, 0.05f, 1});
    signObject.setActive(false);
    lm.sign = &signObject;

    // ---- in the run: the level-up banner and the energy-drink icon ----
    SceneObject& banner = rect(s, "LevelUpBanner", &runCanvas, {0, 250}, {560, 110});
    banner.addComponent<pf::Image>("banner_frame", Color{0.45f, 0.25f, 0.7f, 0.95f});
    wrappedText(s, "LevelUpText", &banner, {0, 0}, {540, 100}, 52, kGold);
    auto& bannerAnim = banner.addComponent<pf::Animation>();
    bannerAnim.playOnEnable = false;
    bannerAnim.addClip(scaleClip("LevelUp", 0.35f, 0.4f, 1.0f));
    bannerAnim.defaultClip = "LevelUp";
    banner.setActive(false);
    lm.levelUpAnim = &bannerAnim;
    lm.energiDrinkTopRight = &image(s, "energiDrinkTopRight", &runCanvas, {860, 300}, {90, 90}, "talent/17").object();
    lm.energiDrinkTopRight->setActive(false);
    // The run's potion tooltip (built with the run display) pops open on a desktop only.
    if (SceneObject* potionTip = s.findAny(object_names::kPotionTooltip))
        lm.potionTooltipAnim = potionTip->getComponent<pf::Animation>();
    return lm;
}

}  // namespace scene
