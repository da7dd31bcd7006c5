// The upgrade tree's tooltip frame: title, description, price line with the
// currency icons and the purchase count line, on a canvas of its own above the
// hub, hidden until a node is hovered; and the hover tooltip that each tree node
// carries.
#include <string>

#include "game/localization/LocalizationScript.h"
#include "game/state/Metals.h"
#include "game/upgrades/CheckToolTipOffScreen.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/FrontScreens.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Color;
using pf::Vec2;
using namespace parts;

/// The tooltip's currency icon of the metal at index m ("goldIcon" ...).
std::string iconName(int m) { return std::string(kMetalNames[m]) + "Icon"; }

}  // namespace

SceneObject& buildTreeTooltip(pf::Scene& s) {
    SceneObject& canvas = s.create("TreeTooltipCanvas");
    canvas.addComponent<pf::UiCanvas>(canvas_order::kTooltips);
    canvas.addComponent<pf::RectArea>(Vec2{1920, 1080});
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});

    // The frame's rectangle is sized to the description each frame; the panel
    // only carries the lines, so its (possibly negative) width draws nothing.
    SceneObject& frame = rect(s, object_names::kSkillTreeTooltip, &canvas, {0, 0}, {800, 220});
    // Opaque: the tree's nodes must not show through the texts.
    frame.addComponent<pf::Image>("ui/tooltip", Color{0.12f, 0.11f, 0.16f, 1}).raycastTarget = false;
    // The lines sit in the frame's upper part: the touch confirmation's buttons
    // take its bottom edge (their centres 120 below the frame's).
    SceneObject& panel = rect(s, "tooltipAnim", &frame, {0, 20}, {380, 67});
    const Color title{1, 0.84f, 0.35f, 1};
    const Color body{0.92f, 0.9f, 0.86f, 1};
    pf::Text& name = text(s, "UpgradeName_text", &panel, {0, 62}, {900, 54}, 40, title);
    pf::Text& desc = text(s, "UpgradeDesc_text", &panel, {0, 8}, {700, 67}, 26, body);
    pf::Text& price = text(s, "UpgradePrice_text", &panel, {0, -52}, {360, 40}, 28, body);
    // Shown at 0.8 or 1.2 of this size: read at 0.8 too.
    pf::Text& count = text(s, "UpgradePurchased_text", &panel, {0, -85}, {360, 40}, 32, body);
    count.object().setLocalScale({0.8f, 0.8f, 0});

    for (int m = 0; m < kMetalCount; ++m) {
        const std::string metal(MetalName(kMetals[static_cast<std::size_t>(m)]));
        image(s, iconName(m), &panel, {165, -52}, {40, 40}, "icon/" + metal).object().setActive(false);
    }
    // Over the currency icon: the metal's rocks are not unlocked yet.
    image(s, "oreDarkIcon", &panel, {165, -52}, {40, 40}, "ui/circle", Color{0.02f, 0.02f, 0.04f, 0.65f})
        .object()
        .setActive(false);

    CheckToolTipOffScreen& fitting = frame.addComponent<CheckToolTipOffScreen>();
    if (SceneObject* cam = s.findAny(object_names::kMainCamera)) fitting.uiCamera = cam->getComponent<pf::Camera>();

    if (SceneObject* o = s.findAny(object_names::kLocalizationScript)) {
        if (auto* loc = o->getComponent<LocalizationScript>()) {
            loc->skillTreeName_text = &name;
            loc->skillTreeDesc_text = &desc;
            loc->skillTreePrice_text = &price;
            loc->skillTreePurchased_text = &count;
        }
    } else {
        pf::Log::error("The tree tooltip found no LocalizationScript");
    }
    if (!fitting.uiCamera) pf::Log::error("The tree tooltip found no camera");
    // A short pop as the frame opens over a node; the tree switches it off on
    // touch, where the confirmation opens the frame enlarged.
    auto& pop = frame.addComponent<pf::Animation>();
    pop.addClip(pf::AnimationClip{"SkillTreeTooltipPop", 0.12f, false, [](SceneObject& o, float t) {
                                      const float k = 0.85f + 0.15f * t;
                                      o.setLocalScale({k, k, 1});
                                  }});
    pop.defaultClip = "SkillTreeTooltipPop";
    frame.setActive(false);
    return frame;
}

Tooltip& addTreeNodeTooltip(pf::Scene& s, SceneObject& node, int upgradeType, Metal metal, bool isFinalUpgrade) {
    Tooltip& t = node.addComponent<Tooltip>();
    t.isSkillTreeBtn = true;
    t.upgradeTypeSet = upgradeType;
    t.isFinalUpgrade = isFinalUpgrade;
    if (const MetalRow* row = metalByCode(MaterialCode(metal))) t.*row->nodePrice = true;
    for (int m = 0; m < kMetalCount; ++m) t.*metalSheet()[static_cast<std::size_t>(m)].tooltipIcon = s.findAny(iconName(m));
    t.oreDarkIcon = s.findAny("oreDarkIcon");
    t.skillTreeTooltip = s.findAny(object_names::kSkillTreeTooltip);
    if (SceneObject* o = s.findAny(object_names::kLocalizationScript)) t.locScript = o->getComponent<LocalizationScript>();
    if (!t.skillTreeTooltip || !t.locScript) pf::Log::error("A tree node's tooltip misses its frame or texts");
    return t;
}

}  // namespace scene
