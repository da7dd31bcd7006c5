// The run display with its timer, ore frames, potions and banner; the ore and
// bar pop-up templates and the frames they fly to.
#include <string>

#include "game/run/MineMaterialMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/Metals.h"
#include "game/state/ObjectPool.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/ObjectNames.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

namespace {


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

}  // namespace

void buildRunDisplay(pf::Scene& s, SetRockScreen& c, SceneObject& field) {
    SceneObject& hud = child(s, object_names::kRunCanvas, nullptr);
    hud.addComponent<pf::UiCanvas>(kRunDisplayCanvas);
    hud.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Canvas units are pixels of a 1080-high screen; the camera sees 10 world units.
    hud.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    c.tiles = &field;
    c.timeFrame = &child(s, "TimeFrame", &hud);
    c.timerText = &uiText(s, "TimerText", c.timeFrame, {0, 480}, "15:00", 48);
    c.xpFrame = &child(s, "XpFrame", &hud);
    c.materialFrame = &child(s, "MaterialFrame", &hud);
    c.potionsFrame = &child(s, "PotionsFrame", &hud);
    c.endSessionBtn = &child(s, "EndSessionBtn", &hud);
    c.copperOreFrame = &child(s, "CopperOreFrame", c.materialFrame, false);
    c.ironOreFrame = &child(s, "IronOreFrame", c.materialFrame, false);
    c.cobaltOreFrame = &child(s, "CobaltOreFrame", c.materialFrame, false);
    c.uraniumOre_frame = &child(s, "UraniumOreFrame", c.materialFrame, false);
    c.ismiumOre_frame = &child(s, "IsmiumOreFrame", c.materialFrame, false);
    c.iridiumOre_frame = &child(s, "IridiumOreFrame", c.materialFrame, false);
    c.painiteOre_frame = &child(s, "PainiteOreFrame", c.materialFrame, false);
    c.potion_materialsWorthMore = &sprite(s, "Potion_MaterialsWorthMore", c.potionsFrame, "potion_worth", 0, false);
    c.potion_xp = &sprite(s, "Potion_Xp", c.potionsFrame, "potion_xp", 0, false);
    c.potion_pickaxeStats = &sprite(s, "Potion_PickaxeStats", c.potionsFrame, "potion_pickaxe", 0, false);
    c.potion_doubleMaterialAndXPChance = &sprite(s, "Potion_Double", c.potionsFrame, "potion_double", 0, false);
    c.totalFlowersObject = &child(s, "TotalFlowers", &hud, false);
    c.totalFlowersText = &uiText(s, "TotalFlowersText", c.totalFlowersObject, {-800, 300}, "X0");

    SceneObject& banner = sprite(s, "TextFrame", &hud, "banner_frame", 0, false);
    addBannerClips(banner.addComponent<pf::Animation>());
    c.textFrameAnim = banner.getComponent<pf::Animation>();
    c.textFrameText = &uiText(s, "TextFrameText", &hud, {0, 0}, "", 64, false);
}

void buildPopUpTemplates(pf::Scene& s, ObjectPool& pool) {
    SceneObject& ore = s.createTemplate("OrePopUp");
    for (int i = 0; i < 8; ++i)
        spriteChild(s, std::string(popups::kMetals[static_cast<std::size_t>(i)].oreIcon), &ore,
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
        spriteChild(s, std::string(popups::kMetals[static_cast<std::size_t>(i)].barIcon), &bar,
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
        const auto& row = popups::kMetals[static_cast<std::size_t>(i)];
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
