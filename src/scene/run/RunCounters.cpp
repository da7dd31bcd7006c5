// The run display with its timer, ore frames, potions and banner; the ore and
// bar pop-up templates and the frames they fly to.
#include <string>

#include "game/front/effects/HoverClickable.h"
#include "game/localization/LocalizationScript.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/Metals.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/Tooltip.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/UiParts.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

namespace {

// The top right corner of the run display (canvas units, x to 960, y to 540).
constexpr Vec2 kEndSessionPlace{760, 470};
constexpr Vec2 kTimerPlace{410, 470};
constexpr float kTimerWidth = 300;

pf::Text& uiText(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, const char* content,
                 float size = 36, bool active = true) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(Vec2{400, 80}).setAnchoredPosition(at);
    auto& t = o.addComponent<pf::Text>(content, size);
    t.hAlign = pf::HAlign::Center;
    o.setActive(active);
    return t;
}

/// The banner's frame drops in and slides away again.
void addBannerClips(pf::Animation& anim) {
    anim.playOnEnable = false;
    anim.addClip(pf::AnimationClip{"TextFrameAnim", 0.3f, false, [](SceneObject& o, float t) {
                                       o.setLocalScale({t, t, 1});
                                   }});
    anim.addClip(pf::AnimationClip{"TextFrameAnimDown", 0.25f, false, [](SceneObject& o, float t) {
                                       o.setLocalScale({1 - t, 1 - t, 1});
                                   }});
}


/// The four potions, in the order the tooltip numbers their pictures: the icon's
/// name (which the tooltip reads), its art and where the run keeps it.
struct PotionSlot {
    const char* name;
    const char* art;
    SceneObject* SetRockScreen::*icon;
    SceneObject* Tooltip::*picture;
};
const PotionSlot kPotionSlots[] = {
    {object_names::kPotionMaterial, "potion_worth", &SetRockScreen::potion_materialsWorthMore, &Tooltip::potions1},
    {object_names::kPotionPickaxe, "potion_pickaxe", &SetRockScreen::potion_pickaxeStats, &Tooltip::potions2},
    {object_names::kPotionXp, "potion_xp", &SetRockScreen::potion_xp, &Tooltip::potion3},
    {object_names::kPotionDouble, "potion_double", &SetRockScreen::potion_doubleMaterialAndXPChance, &Tooltip::potion4},
};

/// The potions of the run down the right edge (the drunk ones close up from the
/// top) and their tooltip, which opens to their left: on a desktop while the
/// pointer is over a potion, on touch while a finger holds it.
void buildPotions(pf::Scene& s, SetRockScreen& c, SceneObject& hud) {
    using namespace scene::parts;
    SceneObject& frame = rect(s, "PotionsFrame", &hud, {880, 25}, {90, 360});
    auto& column = frame.addComponent<pf::GridLayout>();
    column.cellSize = {90, 90};
    column.columns = 1;
    c.potionsFrame = &frame;

    // Not inside the frame: its layout places only the potions.
    SceneObject& tip = rect(s, object_names::kPotionTooltip, &hud, {586, 25}, {490, 150});
    tip.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
    // Hidden before its pop is added, so the pop first plays when the tooltip opens.
    tip.setActive(false);
    // A short pop as it opens (switched off on touch, where it opens under the finger).
    auto& pop = tip.addComponent<pf::Animation>();
    pop.addClip(pf::AnimationClip{"PotionTooltipPop", 0.12f, false, [](SceneObject& o, float t) {
                                      const float k = 0.85f + 0.15f * t;
                                      o.setLocalScale({k, k, 1});
                                  }});
    pop.defaultClip = "PotionTooltipPop";

    LocalizationScript* texts = componentOn<LocalizationScript>(s, object_names::kLocalizationScript);
    pf::Text& name = text(s, "potionTooltipName", &tip, {45, 45}, {370, 40}, 24, kGold, pf::HAlign::Left);
    pf::Text& desc = text(s, "potionTooltipDesc", &tip, {45, -20}, {370, 84}, 22, pf::Color::white(), pf::HAlign::Left,
                          true);
    if (texts) {
        texts->potionTooltipName = &name;
        texts->potionTooltipDesc = &desc;
    }

    SceneObject* pictures[std::size(kPotionSlots)] = {};
    for (std::size_t i = 0; i < std::size(kPotionSlots); ++i) {
        pictures[i] = &image(s, std::string(kPotionSlots[i].name) + "_picture", &tip, {-190, 0}, {80, 80},
                             kPotionSlots[i].art)
                           .object();
        pictures[i]->setActive(false);
    }
    for (std::size_t i = 0; i < std::size(kPotionSlots); ++i) {
        const PotionSlot& slot = kPotionSlots[i];
        SceneObject& icon = image(s, slot.name, &frame, {0, 0}, {80, 80}, slot.art, pf::Color::white(), true).object();
        auto& hover = icon.addComponent<Tooltip>();
        hover.isPotion = true;
        hover.potionTooltip = &tip;
        hover.locScript = texts;
        for (std::size_t j = 0; j < std::size(kPotionSlots); ++j) hover.*kPotionSlots[j].picture = pictures[j];
        icon.setActive(false);
        c.*slot.icon = &icon;
    }
}

/// Ends the run early, in the top right corner clear of the bar totals; over it
/// the run's hand gives way to the pointer.
void buildEndSessionButton(pf::Scene& s, SetRockScreen& c, SceneObject& hud) {
    SetRockScreen* run = &c;
    SceneObject& btn = scene::ui::Button(s, object_names::kEndSessionBtn, &hud, kEndSessionPlace, {360, 80},
                                         [run] { run->EndSession(); });
    if (auto* hover = btn.getComponent<HoverClickable>()) {
        hover->isEndSessionBtn = true;
        hover->goldHand = c.goldenHand;
        hover->normalHand = c.normalCursorHand;
    }
    pf::Text& label = scene::parts::text(s, "endSession", &btn, {0, 0}, {340, 70}, 30, scene::ui::kDarkText);
    if (auto* texts = scene::parts::componentOn<LocalizationScript>(s, object_names::kLocalizationScript))
        texts->endSession = &label;
    c.endSessionBtn = &btn;
}

}  // namespace

void buildRunDisplay(pf::Scene& s, SetRockScreen& c, SceneObject& field) {
    SceneObject& hud = child(s, object_names::kRunCanvas, nullptr);
    hud.addComponent<pf::UiCanvas>(kRunDisplayCanvas);
    hud.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Canvas units are pixels of a 1080-high screen; the camera sees 10 world units.
    hud.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    c.tiles = &field;
    c.timeFrame = &child(s, "TimeFrame", &hud);
    // The timer stands in the top right corner, beside END SESSION (the welcome
    // frame points the player there); below them the artifact icon settles and
    // the energy drink shows.
    c.timerText = &uiText(s, "TimerText", c.timeFrame, kTimerPlace, "15:00", 48);
    c.timerText->object().getComponent<pf::RectArea>()->setWidth(kTimerWidth);
    c.xpFrame = &child(s, "XpFrame", &hud);
    c.materialFrame = &child(s, "MaterialFrame", &hud);
    c.copperOreFrame = &child(s, "CopperOreFrame", c.materialFrame, false);
    c.ironOreFrame = &child(s, "IronOreFrame", c.materialFrame, false);
    c.cobaltOreFrame = &child(s, "CobaltOreFrame", c.materialFrame, false);
    c.uraniumOre_frame = &child(s, "UraniumOreFrame", c.materialFrame, false);
    c.ismiumOre_frame = &child(s, "IsmiumOreFrame", c.materialFrame, false);
    c.iridiumOre_frame = &child(s, "IridiumOreFrame", c.materialFrame, false);
    c.painiteOre_frame = &child(s, "PainiteOreFrame", c.materialFrame, false);
    buildPotions(s, c, hud);
    buildEndSessionButton(s, c, hud);
    c.totalFlowersObject = &child(s, "TotalFlowers", &hud, false);
    // Under the ore counters' column, which runs down to about y 0 with every metal.
    c.totalFlowersText = &uiText(s, "TotalFlowersText", c.totalFlowersObject, {-800, -110}, "X0");

    SceneObject& banner = sprite(s, "TextFrame", &hud, "banner_frame", 0, false);
    addBannerClips(banner.addComponent<pf::Animation>());
    c.textFrameAnim = banner.getComponent<pf::Animation>();
    c.textFrameText = &uiText(s, "TextFrameText", &hud, {0, 0}, "", 64, false);
}

void buildPopUpTemplates(pf::Scene& s, ObjectPool& pool) {
    SceneObject& ore = s.createTemplate("OrePopUp");
    for (int i = 0; i < 8; ++i)
        spriteChild(s, std::string(metalSheet()[static_cast<std::size_t>(i)].oreIcon), &ore,
                    std::string("ore/") + kMetalNames[i], order::kPopUp)
            .setActive(false);
    ore.addComponent<MineMaterialMechanics>().isRocksMaterialPopUp = true;
    // Copies wait switched off: a pop-up counts itself only once a rock takes it.
    ore.setActive(false);
    pool.textTemplate = &ore;
    // Pop-ups are drawn a little larger than their scale code suggests.
    if (pool.textParent) pool.textParent->setLocalScale({4, 4, 1});

    SceneObject& bar = s.createTemplate("MineMaterialPopUp");
    bar.setTag("MinePopUp");
    for (int i = 0; i < 8; ++i)
        spriteChild(s, std::string(metalSheet()[static_cast<std::size_t>(i)].barIcon), &bar,
                    std::string("icon/") + kMetalNames[i], order::kPopUp)
            .setActive(false);
    bar.addComponent<MineMaterialMechanics>().isMinePopUp = true;
    bar.setActive(false);
    pool.mineMaterialTemplate = &bar;
}

void buildPopUpFrames(pf::Scene& s) {
    SceneObject* oreFrames = nullptr;
    SceneObject* totalFrames = nullptr;
    for (int i = 0; i < 8; ++i) {
        const auto& row = metalSheet()[static_cast<std::size_t>(i)];
        const float fi = static_cast<float>(i);
        if (!s.findAny(row.oreFrame)) {
            if (!oreFrames) oreFrames = &s.create(object_names::kOreIconFrames);
            spriteChild(s, std::string(row.oreFrame), oreFrames, std::string("icon/") + kMetalNames[i], order::kPopUpFrame, 0.6f)
                .setLocalPosition({-8.2f, 3.6f - 0.55f * fi, 0});
        }
        if (!s.findAny(row.totalFrame)) {
            if (!totalFrames) totalFrames = &s.create(object_names::kBarTotalFrames);
            spriteChild(s, std::string(row.totalFrame), totalFrames, std::string("icon/") + kMetalNames[i], order::kPopUpFrame, 0.6f)
                .setLocalPosition({-5.6f + 1.6f * fi, -4.55f, 0});
        }
    }
}

}  // namespace scene::runparts
