// The results frame at the end of a run: the gathered, crafted and owned
// counts of each metal, the experience gained and the two buttons out of it.
#include <iterator>
#include <string>
#include <tuple>

#include "game/run/SetRockScreen.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/run/rules/OrePopUpTable.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "game/ObjectNames.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

namespace {

// Builds the results frame on its own canvas, hidden, and fills TimeIsUpFrame with pointers to the
// parts it has to change. Texts and buttons are placed by their offset from the parent's
// rectangle. The counts form a table with one row per metal and three columns, built in small
// units under scaled column objects. The buttons call the screen controller directly, and the
// controller gets pointers to the frame and its script at the end.
pf::Text& uiText(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, const std::string& content,
                 float size, pf::Color color = pf::Color::white()) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(Vec2{340, 60}).setAnchoredPosition(at);
    auto& t = o.addComponent<pf::Text>(content, size);
    t.hAlign = pf::HAlign::Center;
    t.color = color;
    return t;
}

SceneObject& button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, const std::string& label,
                    SetRockScreen* controller, bool backToUpgrades) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(Vec2{300, 90}).setAnchoredPosition(at);
    o.addComponent<pf::Image>("ui/button", pf::Color{0.3f, 0.5f, 0.85f, 1});
    // The lambda keeps a copy of the pointer, so the controller has to outlive the button. With a
    // null controller a click does nothing.
    o.addComponent<pf::Button>().onClick.add([controller, backToUpgrades] {
        if (controller) controller->BackToUpgradesOrKeepMining(backToUpgrades);
    });
    uiText(s, name + "_text", &o, {0, 0}, label, 34);
    return o;
}

}  // namespace

void buildResultsFrame(pf::Scene& s, SetRockScreen* controller) {
    SceneObject& canvas = s.create("ResultsCanvas");
    canvas.addComponent<pf::UiCanvas>(kResultsCanvas);
    canvas.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Brings the layout's 1080 units of height down to 10 scene units; the width of 1920 becomes
    // about 17.8. Everything below the canvas can therefore be laid out in 1920 by 1080 units.
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});

    SceneObject& frame = s.create("TimeIsUpFrame", &canvas);
    frame.addComponent<pf::RectArea>(Vec2{1150, 780});
    // Opaque: the field's rocks must not show through the counts.
    frame.addComponent<pf::Image>("ui/panel", pf::Color{0.13f, 0.12f, 0.18f, 1});
    auto& anim = frame.addComponent<pf::Animation>();
    anim.playOnEnable = false;
    anim.addClip(pf::AnimationClip{"TimeIsUpFrameOpen", 0.25f, false, [](SceneObject& o, float t) {
                                       // The frame grows from 0.6 of its size at t = 0 through 0.8
                                       // halfway to full size at t = 1.
                                       const float k = 0.6f + 0.4f * t;
                                       o.setLocalScale({k, k, 1});
                                   }});
    anim.defaultClip = "TimeIsUpFrameOpen";

    // The frame's controller stays switched on while the frame itself is hidden.
    SceneObject& frameControl = s.create(object_names::kTimeIsUpFrameControl);
    auto& r = frameControl.addComponent<TimeIsUpFrame>();
    r.timeIsUpFrame = &frame;
    r.timeIsUpAnimFrame = &anim;
    const pf::Color gold{1, 0.84f, 0.35f, 1};
    r.miningSessionDoneText = &uiText(s, "MiningSessionDoneText", &frame, {0, 285}, "Mining session done!", 40, gold).object();
    // The title runs the frame's width.
    r.miningSessionDoneText->getComponent<pf::RectArea>()->setWidth(900);
    r.resourcesGatheredText = &uiText(s, "ResourcesGatheredText", &frame, {-370, 156}, "Ores Gathered", 26).object();
    r.resourcesCraftedText = &uiText(s, "ResourcesCraftedText", &frame, {0, 156}, "Bars Crafted", 26).object();
    r.totalResourcesText = &uiText(s, "TotalResourcesText", &frame, {370, 156}, "Total Bars", 26).object();
    // Containers carry a rectangle too, so their children are placed from them.
    auto container = [&](const char* name, SceneObject* parent) -> SceneObject& {
        SceneObject& c = s.create(name, parent);
        c.addComponent<pf::RectArea>(Vec2{40, 40});
        return c;
    };
    auto column = [&](const char* name) -> SceneObject& {
        SceneObject& c = container(name, &frame);
        // One column unit is 10 frame units. The row texts of size 3.2 come out at 32, and the row
        // step of 4.2 at 42.
        c.setLocalScale({10, 10, 0});
        return c;
    };
    r.resourcesGathered_parent = &column("ResourcesGathered_parent");
    r.resourcesCrafted_parent = &column("ResourcesCrafted_parent");
    r.totalResources_parent = &column("TotalResources_parent");
    // Rows inside the columns, in column units (the column's scale turns them into frame units).
    for (int i = 0; i < kMetalCount; ++i) {
        // Rows run downwards from the column's origin: row 0 is at 0, row 1 at -4.2, row 2 at
        // -8.4.
        const float y = -4.2f * static_cast<float>(i);
        const auto k = static_cast<std::size_t>(i);
        // The same index picks the metal's sheet entry and its slot in all three arrays, so a row
        // always shows one metal across the columns. The sheet needs at least kMetalCount entries.
        const MetalRow& m = metalSheet()[k];
        // Each tuple pairs a target array with its column and the row's object name. The array
        // goes in by address, so the assignment in the body reaches the component and not a copy.
        for (auto [texts, parent, name] :
             {std::tuple{&r.chunksMined, r.resourcesGathered_parent, m.oreMinedRow},
              std::tuple{&r.barsCrafted, r.resourcesCrafted_parent, m.barsCraftedRow},
              std::tuple{&r.barsOwned, r.totalResources_parent, m.barsOwnedRow}}) {
            pf::Text& t = uiText(s, std::string(name), parent, {0, y}, "0", 3.2f);
            // Replaces the 340 by 60 from uiText(), which the column's scale would blow up to 3400
            // by 600. The new size comes to 300 by 50 in frame units, a little taller than the row
            // step.
            t.object().getComponent<pf::RectArea>()->sizeDelta = {30, 5};
            (*texts)[k] = &t;
        }
    }
    r.xpGathereredText = &uiText(s, "XpGathereredText", &frame, {0, -51}, "XP Gathered", 26).object();
    r.levelUpText = &uiText(s, "LevelUpText", &frame, {183, -51}, "LEVEL UP!", 26, gold).object();
    r.xpParent = &container("XpParent", &frame);
    r.xpGainedThisRound_text = &uiText(s, "XpGainedThisRound_text", r.xpParent, {0, 0}, "+0XP", 3.2f);
    r.didLevelUpTalentPointsParent = &container("DidLevelUpTalentPointsParent", &frame);
    r.levelUpTalentPoints = &uiText(s, "LevelUpTalentPoints", r.didLevelUpTalentPointsParent, {0, 0}, "+0", 3.2f);
    // These two live in scaled containers: their rectangles are in container units.
    for (pf::Text* t : {r.xpGainedThisRound_text, r.levelUpTalentPoints})
        t->object().getComponent<pf::RectArea>()->sizeDelta = {30, 5};
    SceneObject& d100 = container("D100", &frame);
    d100.setLocalPosition({430, 300, 0});
    r.D100text = &uiText(s, "D100text", &d100, {0, 0}, "", 24, gold);
    r.D100 = &d100;
    // The two buttons differ in place, label and the flag they pass on: true leads back to the
    // upgrades, false to more mining.
    r.upgradeButton = &button(s, "UpgradeButton", &frame, {-200, -320}, "UPGRADE!", controller, true);
    r.keepMiningButton = &button(s, "KeepMiningButton", &frame, {200, -320}, "DELVMOOR!", controller, false);
    // Hidden only as a whole: the children keep their own active state, so switching the frame on
    // brings them back together.
    frame.setActive(false);
    // Without a controller the frame is still complete, but no screen holds a pointer to it.
    if (controller) {
        controller->timeIsUpFrame = &frame;
        controller->timeIsUpFrameScript = &r;
    }
}

}  // namespace scene::runparts
