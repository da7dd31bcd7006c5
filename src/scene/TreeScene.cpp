// The upgrade tree's screen inside the hub's tree root: the view that the hub
// zooms, the content that pans, the bar frames, the 198 connectors and the one
// to the final upgrade, the 146 nodes from the generated layout with their
// overlays and markers, the eight endless nodes, the finale button, the touch
// zoom slider and the touch purchase confirmation.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/run/SetRockScreen.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/screen/ConnectorEnds.h"
#include "game/upgrades/screen/NodeRing.h"
#include "game/upgrades/screen/TreeLayout.h"
#include "game/upgrades/screen/TreeReveal.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scene/BuildParts.h"
#include "scene/FrontScreens.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"
#include "scene/UiParts.h"

namespace scene {

namespace {

using parts::componentOn;
using pf::Color;
using pf::Vec2;
using namespace ui;

Vec2 PlaceOf(std::string_view stem) {
    for (const TreeNodePlace& p : kTreeLayout)
        if (p.stem == stem) return {p.x, p.y};
    pf::Log::error("The tree's layout has no place for " + std::string(stem));
    return {0, 0};
}

std::string MetalSprite(const char* prefix, Metal m) { return std::string(prefix) + std::string(MetalName(m)); }

std::string FamilyIcon(TreeFamily f, Metal m) {
    switch (f) {
        case TreeFamily::Metals: return MetalSprite("icon/", m);
        default: return "tree/icon/" + std::string(kTreeFamilyNames[static_cast<int>(f)]);
    }
}

/// A straight connector from a to b, drawn as a thin stretched rectangle.
SceneObject& Connector(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 a, Vec2 b, Color color) {
    const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    pf::Image& line = Picture(s, name, parent, mid, {length, 5}, "ui/white", color);
    line.raycastTarget = false;
    line.object().setLocalRotation(std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f);
    return line.object();
}

const Color kLineColor{0.85f, 0.78f, 0.55f, 0.85f};

// The tree's visible band in the screen's units (the screen sits 10 below the
// hub's centre): the tabs end at 436, the bar counters' strip begins at -449.
constexpr float kTreeClipTop = 436;
constexpr float kTreeClipBottom = -449;
constexpr float kTreeClipWidth = 4000;

void buildNodes(pf::Scene& s, SkillTree& tree, SceneObject& content) {
    // The frames' rings, each to be joined to its node once the nodes exist.
    std::vector<std::pair<std::size_t, NodeRing*>> rings;
    SceneObject& frames = Box(s, "treeBarFrames", &content, {0, 0}, {0, 0});
    for (Metal m : kMetals) {
        const int code = MaterialCode(m);
        if (code == 1) continue;
        SceneObject& frame = Box(s, std::string(metal(m).barFrame), &frames, {0, 0}, {0, 0});
        for (const UpgradeEntry& e : kUpgradeCatalogue) {
            if (e.metal != m) continue;
            pf::Image& ring = Picture(s, std::string(e.stem) + "_frameRing", &frame, PlaceOf(e.stem),
                                      {kTreeNodeSize + 18, kTreeNodeSize + 18}, MetalSprite("tree/ring/", m));
            ring.raycastTarget = false;
            rings.push_back({CatalogueIndex(e), &ring.object().addComponent<NodeRing>()});
        }
        frame.setActive(false);
        tree.barFrames[static_cast<std::size_t>(code - 1)] = &frame;
    }

    SceneObject& lines = Box(s, "treeLines", &content, {0, 0}, {0, 0});
    tree.lines.assign(kTreeLineCount, nullptr);
    // Each connector's two nodes, joined once the nodes exist.
    struct Ends {
        ConnectorEnds* ends;
        std::string_view from, to;
    };
    std::vector<Ends> connectors;
    for (std::size_t i = 0; i < kTreeLineCount; ++i) {
        const TreeLink* link = nullptr;
        for (const TreeLink& l : kTreeLinks)
            if (l.index == i) link = &l;
        const std::string name = "line_" + std::to_string(i);
        SceneObject& line = link ? Connector(s, name, &lines, PlaceOf(link->from), PlaceOf(link->to), kLineColor)
                                 : Box(s, name, &lines, {0, 0}, {0, 0});
        if (link) connectors.push_back({&line.addComponent<ConnectorEnds>(), link->from, link->to});
        tree.lines[i] = &line;
    }
    tree.finaLine = &Connector(s, std::string(kFinalLineName), &lines, PlaceOf("fullPainite_1"), PlaceOf("finalUpgrade"),
                               Color{1, 0.55f, 0.9f, 1});
    connectors.push_back({&tree.finaLine->addComponent<ConnectorEnds>(), "fullPainite_1", "finalUpgrade"});

    SceneObject& nodes = Box(s, "treeNodes", &content, {0, 0}, {0, 0});
    for (const TreeNodePlace& place : kTreeLayout) {
        const UpgradeEntry* e = FindUpgradeByStem(place.stem);
        if (!e) {
            pf::Log::error("The tree's layout places an unknown upgrade " + std::string(place.stem));
            continue;
        }
        const std::size_t k = CatalogueIndex(*e);
        const std::string stem(e->stem);
        // goldChunk_5's objects carry an extra underscore, like its price.
        const std::string objectStem = stem == "goldChunk_5" ? "goldChunk_5_" : stem;
        SceneObject& node = Box(s, std::string(e->nodeName), &nodes, {place.x, place.y}, {kTreeNodeSize, kTreeNodeSize});
        node.addComponent<pf::Image>(MetalSprite("tree/node/", e->metal));
        const std::string purchase(e->purchaseName);
        SkillTree* t = &tree;
        node.addComponent<pf::Button>().onClick.add([t, purchase] { t->PurchaseUpgrade(purchase); });
        addTreeNodeTooltip(s, node, e->type, e->metal, stem == "finalUpgrade");
        Picture(s, objectStem + "_icon", &node, {0, 0}, {26, 26}, FamilyIcon(place.family, e->metal)).raycastTarget =
            false;
        SceneObject& locked =
            Picture(s, objectStem + "_LOCKED", &node, {0, 0}, {kTreeNodeSize, kTreeNodeSize}, "tree/locked").object();
        locked.getComponent<pf::Image>()->raycastTarget = false;
        SceneObject& plus = Picture(s, objectStem + "_plus", &node, {15, 15}, {16, 16}, "tree/plus").object();
        plus.getComponent<pf::Image>()->raycastTarget = false;
        plus.setActive(false);
        node.setActive(stem == "spawnMoreRocks_1");
        tree.nodes[k] = &node;
        tree.lockedOverlays[k] = &locked;
        tree.plusMarkers[k] = &plus;
    }
    for (auto [k, ring] : rings) ring->node = tree.nodes[k];
    for (const Ends& c : connectors) {
        const UpgradeEntry* from = FindUpgradeByStem(c.from);
        const UpgradeEntry* to = FindUpgradeByStem(c.to);
        if (from) c.ends->from = tree.nodes[CatalogueIndex(*from)];
        if (to) c.ends->to = tree.nodes[CatalogueIndex(*to)];
    }
}

/// The eight endless nodes in a row under the tree, in the economy's group.
void buildEndlessNodes(pf::Scene& s, SkillTree& tree, SceneObject& content) {
    SceneObject* group = tree.endlessUpgradesParent;
    if (!group) {
        pf::Log::error("The tree screen found no endless group");
        return;
    }
    float lowest = 0;
    for (const TreeNodePlace& p : kTreeLayout) lowest = std::min(lowest, p.y);
    group->setParent(&content, false);
    group->addComponent<pf::RectArea>(Vec2{0, 0}).setAnchoredPosition({0, lowest - 90});
    for (std::size_t k = 0; k < std::size(kEndlessUpgrades); ++k) {
        const EndlessEntry& e = kEndlessUpgrades[k];
        const float x = (static_cast<float>(k) - 3.5f) * 64.0f;
        SceneObject& node = Box(s, std::string(e.nodeName), group, {x, 0}, {kTreeNodeSize, kTreeNodeSize});
        node.addComponent<pf::Image>(MetalSprite("tree/node/", e.metal));
        const std::string purchase(e.purchaseName);
        SkillTree* t = &tree;
        node.addComponent<pf::Button>().onClick.add([t, purchase] { t->PurchaseUpgrade(purchase); });
        addTreeNodeTooltip(s, node, e.type, e.metal, false);
        Picture(s, std::string(e.purchaseName) + "_icon", &node, {0, 0}, {26, 26}, "tree/icon/Endless").raycastTarget =
            false;
        SceneObject& plus =
            Picture(s, std::string(e.purchaseName) + "_pluss", &node, {15, 15}, {16, 16}, "tree/plus").object();
        plus.getComponent<pf::Image>()->raycastTarget = false;
        plus.setActive(false);
        tree.endlessMarkers[k] = &plus;
    }
}

/// The touch confirmation: a dark layer under the tree tooltip's canvas and
/// the tooltip's purchase and close buttons. The layer catches taps, so the
/// tree under it stays still while the confirmation is open.
void buildConfirmation(pf::Scene& s, SkillTree& tree, LocalizationScript* texts) {
    SceneObject& canvas = Canvas(s, "TreeConfirmCanvas", canvas_order::kTreeConfirmation);
    SceneObject& dark = Picture(s, "skillTreeDark", &canvas, {0, 0}, {4000, 1400}, "ui/white", {0, 0, 0, 0.6f}).object();
    dark.setActive(false);
    tree.skillTreeDark = &dark;
    SceneObject* frame = s.findAny(object_names::kSkillTreeTooltip);
    tree.skillTreeTooltip = frame;
    if (!frame) {
        pf::Log::error("The tree screen found no tooltip frame");
        return;
    }
    tree.skillTreeTooltipAnim = frame->getComponent<pf::Animation>();
    SkillTree* t = &tree;
    SceneObject& buy = Button(s, "tooltipPurchase", frame, {-100, -120}, {190, 60}, [t] { t->PurchaseMobileBTN(); },
                              ButtonLook{"ui/button", Color{0.45f, 0.8f, 0.4f, 1}});
    SceneObject& close = Button(s, "tooltipClose", frame, {100, -120}, {190, 60}, [t] { t->CloseTooltip(); },
                                ButtonLook{"ui/button", Color{0.85f, 0.4f, 0.35f, 1}});
    pf::Text& buyText = Label(s, "tooltipPurchase_text", &buy, {0, 0}, {184, 54}, 24, kDarkText);
    pf::Text& closeText = Label(s, "tooltipClose_text", &close, {0, 0}, {184, 54}, 24, kDarkText);
    if (texts) {
        texts->purchaseText = &buyText;
        texts->skillTreeClose = &closeText;
    }
    buy.setActive(false);
    close.setActive(false);
    tree.tooltipPurchase = &buy;
    tree.tooltipClose = &close;
}

}  // namespace

void buildTreeScreen(pf::Scene& s, SceneObject& screen) {
    SkillTree* tree = componentOn<SkillTree>(s, object_names::kSkillTree);
    MainMenu* menu = componentOn<MainMenu>(s, object_names::kMainMenu);
    if (!tree || !menu) {
        pf::Log::error("The tree screen found no SkillTree or MainMenu");
        return;
    }
    // A press on the screen's background pans the content; the nodes over it
    // take their own presses.
    SceneObject& viewport = Box(s, "skillTreeViewport", &screen, {0, -10}, {1440, 780});
    viewport.addComponent<pf::Image>("", Color{0, 0, 0, 0});
    // Nodes panned or zoomed out of the content area must not show between the
    // tabs above it or over the bar counters below it: the tree is clipped to
    // the band from the tabs' lower edge to the counters' upper edge (in the
    // screen's units; the sides stay open to the window's edges). The mask's
    // origin is the screen's, so the view keeps its place in the screen.
    SceneObject& clip = Box(s, "skillTreeClip", &screen, {0, 0}, {kTreeClipWidth, kTreeClipTop - kTreeClipBottom});
    clip.getComponent<pf::RectArea>()->pivot = {0.5f, -kTreeClipBottom / (kTreeClipTop - kTreeClipBottom)};
    clip.addComponent<pf::RectMask>();
    SceneObject& view = Box(s, "skillTreeDrag", &clip, {0, -53}, {1440, 800});
    SceneObject& content = Box(s, "skillTreeContent", &view, {0, 0}, {0, 0});
    menu->skillTreeDrag = &view;
    menu->skillTreeContent = &content;
    pf::ScrollView& pan = viewport.addComponent<pf::ScrollView>();
    pan.content = &content;
    for (const TreeNodePlace& p : kTreeLayout) {
        pan.contentMin = {std::min(pan.contentMin.x, p.x), std::min(pan.contentMin.y, p.y)};
        pan.contentMax = {std::max(pan.contentMax.x, p.x), std::max(pan.contentMax.y, p.y)};
    }
    // Room for the endless row under the tree and half a node around it.
    pan.contentMin = {pan.contentMin.x - kTreeNodeSize, pan.contentMin.y - 90 - kTreeNodeSize};
    pan.contentMax = {pan.contentMax.x + kTreeNodeSize, pan.contentMax.y + kTreeNodeSize};
    pan.margin = 200;
    SkillTreeDrag& zoomer = view.addComponent<SkillTreeDrag>();
    zoomer.minZoom = 0.6f;
    zoomer.maxZoom = 2.6f;
    zoomer.skillTreeTooltip = s.findAny(object_names::kSkillTreeTooltip);

    buildNodes(s, *tree, content);
    buildEndlessNodes(s, *tree, content);

    SetRockScreen* run = componentOn<SetRockScreen>(s, object_names::kSetRockScreen);
    SceneObject& ending = Button(
        s, "endingButton", &screen, {640, -200}, {120, 120}, [run] {
            if (run) run->PressEndingBtn();
        },
        ButtonLook{"tree/finale"});
    ending.setActive(false);
    tree->endingButton = &ending;

    // Golden sparkles over the tree's centre; the tree hides them when it starts.
    SceneObject& sparkles = Box(s, "particleSkillTree", &screen, {0, 0}, {0, 0});
    auto& sparkle = sparkles.addComponent<pf::ParticleEffect>();
    sparkle.looping = true;
    sparkle.playOnEnable = true;
    sparkle.rate = 6;
    sparkle.emitRadius = 3.0f;
    sparkle.speedMin = 0.2f;
    sparkle.speedMax = 0.5f;
    sparkle.lifetimeMin = 1.0f;
    sparkle.lifetimeMax = 1.6f;
    sparkle.sizeMin = 0.05f;
    sparkle.sizeMax = 0.1f;
    sparkle.startColor = kGold;
    sparkle.endColor = pf::Color{1, 1, 1, 0};
    sparkle.setSprite(0, "particle/star");
    tree->particleSkillTree = &sparkles;

    // Falling ore at the screen's sides, shown by each metal's unlock.
    for (std::size_t m = 1; m < tree->fallingSkillTree.size(); ++m) {
        SceneObject* deco = tree->fallingSkillTree[m];
        if (!deco) continue;
        const bool left = m % 2 == 1;
        deco->setParent(&screen, false);
        deco->addComponent<pf::RectArea>(Vec2{60, 60})
            .setAnchoredPosition({left ? -680.0f : 680.0f, 250.0f - 80.0f * static_cast<float>(m)});
        deco->addComponent<pf::Image>(MetalSprite("ore/", kMetals[m])).raycastTarget = false;
    }

    SceneObject& slider = Box(s, "zoomSliderMobile", &screen, {0, -360}, {420, 36});
    slider.addComponent<pf::Image>("ui/bar", Color{0.3f, 0.3f, 0.38f, 1});
    pf::Slider& zoom = slider.addComponent<pf::Slider>(0.6f, 2.6f, 1.2f);
    SceneObject& handle = Picture(s, "zoomSliderMobile_handle", &slider, {0, 0}, {44, 44}, "ui/circle", kGold).object();
    handle.getComponent<pf::Image>()->raycastTarget = false;
    zoom.handle = &handle;
    slider.setActive(false);
    menu->zoomSliderMobile = &slider;
    zoomer.zoomSliderMobile = &zoom;

    buildConfirmation(s, *tree, componentOn<LocalizationScript>(s, object_names::kLocalizationScript));
}

}  // namespace scene
