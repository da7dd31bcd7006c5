// The anvil screen: the carousel of the 14 pickaxes with its arrows, the name of
// the shown and of the equipped pickaxe, the equipped pickaxe's effective stats,
// the shown pickaxe's stats with comparison markers or its price rows, the hint
// plate, the crafting overlay with its circle and particles, the touch craft
// button and the skin frame; and the anvil component's references to all of it,
// to the hand's colliders and to the services.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/anvil/CraftMobileButton.h"
#include "game/run/SetRockScreen.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/Metals.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Color;
using pf::Vec2;
using namespace parts;

struct Place {
    Vec2 at, size;
};
// In the panel's units. The middle picture is drawn at scale 1.25 around y 175
// (25 to 325) and the shown pickaxe's name sits above it from y 340.
constexpr float kRingSize = 260;
// The right-hand column (x 600); the hub's run button covers the panel below
// y -297 from x 339 on.
constexpr Place kCraftPicture{{600, 20}, {130, 130}};
constexpr Place kSkinArea{{600, -130}, {300, 140}};
// Inside the skin frame, which stands 7 below the skin area while the controls show.
constexpr Place kSkinPicture{{0, 30}, {100, 100}};
constexpr float kSkinControlsY = -90;
constexpr Place kTouchButton{{600, -225}, {124, 124}};

// One row of the stat tables: a label (written by the localization), a value text
// and, for the shown pickaxe's table, its three comparison markers.
pf::Text& statRow(pf::Scene& s, SceneObject* parent, const std::string& stem, float y, pf::SceneObject** markers,
                  pf::Text** label) {
    pf::Text& l = text(s, stem + "_label", parent, {-120, y}, {400, 50}, 24, kLabel, pf::HAlign::Right);
    if (label) *label = &l;
    pf::Text& value = text(s, stem + "_value", parent, {150, y}, {140, 50}, 30, Color::white(), pf::HAlign::Left);
    if (markers) {
        const Color colours[3] = {{0.9f, 0.25f, 0.2f, 1}, {0.3f, 0.9f, 0.35f, 1}, {0.95f, 0.95f, 0.95f, 1}};
        const char* names[3] = {"red", "green", "white"};
        for (int c = 0; c < 3; ++c) {
            markers[c] = &image(s, stem + "_" + names[c], parent, {250, y}, {26, 26}, "ui/circle", colours[c]).object();
            markers[c]->setActive(false);
        }
    }
    return value;
}

}  // namespace

TheAnvil& buildAnvilScreen(pf::Scene& s, SceneObject& screen) {
    TheAnvil* found = nullptr;
    if (SceneObject* owner = s.findAny(object_names::kTheAnvil)) found = owner->getComponent<TheAnvil>();
    if (!found) {
        pf::Log::error("buildAnvilScreen: the anvil component is missing; making one");
        found = &s.create(object_names::kTheAnvil).addComponent<TheAnvil>();
    }
    TheAnvil& a = *found;
    if (SceneObject* o = s.findAny(object_names::kAudioManager)) a.audioManager = o->getComponent<AudioManager>();
    if (SceneObject* o = s.findAny(object_names::kGoldAndOreMechanics)) a.goldAndOreScript = o->getComponent<GoldAndOreMechanics>();

    SceneObject& panel = rect(s, "AnvilPanel", &screen, {0, -30}, {1560, 860});
    panel.addComponent<pf::Image>("ui/panel", Color{0.15f, 0.13f, 0.17f, 0.95f}).raycastTarget = false;

    // ---- carousel ----
    a.topPickaxeName = &text(s, "topPickaxeName", &panel, {0, 375}, {800, 70}, 52, kGold);
    a.leftPickaxePos = &rect(s, "leftPickaxePos", &panel, {-390, 175}, {10, 10});
    a.middlePickaxePos = &rect(s, "middlePickaxePos", &panel, {0, 175}, {10, 10});
    a.rightPickaxePos = &rect(s, "rightPickaxePos", &panel, {390, 175}, {10, 10});
    SceneObject& carousel = rect(s, "Pickaxes", &panel, {0, 0}, {10, 10});
    for (int k = 1; k <= 14; ++k) {
        const std::string n = std::to_string(k);
        pf::Image& pic = image(s, "pickaxe" + n + "_topImage", &carousel, {0, 175}, {240, 240}, "pickaxe/" + n,
                               k == 1 ? Color::white() : Color{0, 0, 0, 215.0f / 255.0f});
        a.topImages[static_cast<std::size_t>(k - 1)] = &pic;
        a.pickaxes[static_cast<std::size_t>(k - 1)] = &pic.object();
        // The ring stays clear of the name above the carousel at the middle place's scale.
        SceneObject& marker = image(s, "pickaxe" + n + "_frameIcon", &pic.object(), {0, 0}, {kRingSize, kRingSize},
                                    "anvil/equippedRing", kGold).object();
        marker.setActive(k == 1);
        a.pickaxeFrameIcons[static_cast<std::size_t>(k - 1)] = &marker;
        // A new game opens on Mr. Rusty with the next pickaxe beside it, as a step
        // to the first pickaxe would show them; the start-up shows no step for it.
        if (k == 1) pic.object().setLocalScale({1.25f, 1.25f, 0});
        if (k == 2) {
            pic.object().setLocalPosition(a.rightPickaxePos->localPosition());
            pic.object().setLocalScale({0.75f, 0.75f, 0});
        }
        pic.object().setActive(k <= 2);
    }
    a.diamondPickaxeQuestionMark = &text(s, "diamondPickaxeQuestionMark", &panel, {0, 175}, {200, 200}, 150, kGold).object();
    a.diamondPickaxeQuestionMark->getComponent<pf::Text>()->setText("?");
    a.diamondPickaxeQuestionMark->setActive(false);
    TheAnvil* anvil = &a;
    button(s, "PickaxeLeftBtn", &panel, {-640, 175}, {90, 120}, "anvil/arrowLeft",
           [anvil] { anvil->PickaxeSlection(false); });
    button(s, "PickaxeRightBtn", &panel, {640, 175}, {90, 120}, "anvil/arrowRight",
           [anvil] { anvil->PickaxeSlection(true); });

    // ---- hint plate ----
    // Below the middle picture, whose foot is at y 25.
    a.darkPickaxeParent = &rect(s, "darkPickaxeParent", &panel, {0, -12}, {560, 70});
    a.darkPickaxeParent->addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
    a.holdToCraftText = &text(s, "holdToCraftText", a.darkPickaxeParent, {20, 0}, {440, 60}, 32);
    a.pcCursorImage = &image(s, "pcCursorImage", a.darkPickaxeParent, {-235, 0}, {50, 60}, "anvil/mouseRight").object();

    // ---- the equipped pickaxe: name and effective stats ----
    SceneObject& equippedBox = rect(s, "EquippedStats", &panel, {-490, -230}, {560, 380});
    equippedBox.addComponent<pf::Image>("ui/frame").raycastTarget = false;
    LocalizationScript* loc = nullptr;
    if (SceneObject* o = s.findAny(object_names::kLocalizationScript)) loc = o->getComponent<LocalizationScript>();
    pf::Text& equippedLabel = text(s, "equipped", &equippedBox, {0, 150}, {420, 44}, 30, kLabel);
    if (loc) loc->equipped = &equippedLabel;
    a.equippedPickaxeName = &text(s, "equippedPickaxeName", &equippedBox, {0, 100}, {420, 50}, 34, kGold);
    a.currentMineTime_text = &statRow(s, &equippedBox, "mineTime1", 30, nullptr, loc ? &loc->mineTime1 : nullptr);
    a.currentMinePower_text = &statRow(s, &equippedBox, "minePower1", -30, nullptr, loc ? &loc->minePower1 : nullptr);
    a.current2XPowerChance_text = &statRow(s, &equippedBox, "mine2X1", -90, nullptr, loc ? &loc->mine2X1 : nullptr);
    a.currentMiningErea_text = &statRow(s, &equippedBox, "mineSize1", -150, nullptr, loc ? &loc->mineSize1 : nullptr);

    // ---- the shown pickaxe: its stats or its price rows ----
    a.pickaxeStatsParent = &rect(s, "pickaxeStatsParent", &panel, {0, -200}, {560, 300});
    const char* stems[4] = {"mineTime2", "minePower2", "mine2X2", "mineSize2"};
    pf::Text** values[4] = {&a.mineTime_displayText, &a.minePower_displayText, &a.doublePowerChance_displayText,
                            &a.miningArea_displayText};
    for (int i = 0; i < 4; ++i) {
        SceneObject* markers[3];
        pf::Text* label = nullptr;
        *values[i] = &statRow(s, a.pickaxeStatsParent, stems[i], 90.0f - 60.0f * static_cast<float>(i), markers, &label);
        if (loc) {
            pf::Text* LocalizationScript::*fields[4] = {&LocalizationScript::mineTime2, &LocalizationScript::minePower2,
                                                        &LocalizationScript::mine2X2, &LocalizationScript::mineSize2};
            loc->*fields[i] = label;
        }
        a.red[static_cast<std::size_t>(i)] = markers[0];
        a.green[static_cast<std::size_t>(i)] = markers[1];
        a.white[static_cast<std::size_t>(i)] = markers[2];
    }
    // Price rows are placed by the anvil in small units: the parent's scale turns them into the screen's.
    a.pickaxePriceParent = &rect(s, "pickaxePriceParent", &panel, {30, -60}, {10, 10});
    a.pickaxePriceParent->setLocalScale({3, 3, 1});
    // The heading over the price rows, in the parent's small units like them.
    pf::Text& costHeading = text(s, "cost", a.pickaxePriceParent, {-14, -10}, {90, 12}, 8, kLabel);
    if (loc) loc->cost = &costHeading;
    for (int m = 1; m <= 8; ++m) {
        const std::string metal = kMetalNames[m - 1];
        SceneObject& row = rect(s, metal + "CraftPrice", a.pickaxePriceParent, {0, 0}, {80, 24});
        row.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
        SceneObject& icon = image(s, metal + "Bar", &row, {-26, 0}, {22, 22}, "icon/" + metal).object();
        pf::Text& amount = text(s, metal + "PriceText", &row, {14, 0}, {56, 22}, 15, Color::white(), pf::HAlign::Left);
        a.craftPriceRows[static_cast<std::size_t>(m - 1)] = &row;
        a.priceTexts[static_cast<std::size_t>(m - 1)] = &amount;
        if (m >= 2) {
            pf::Text& mark = text(s, metal + "Questionmark", &row, {-26, 0}, {22, 22}, 18, kLabel);
            mark.setText("?");
            a.metalBars[static_cast<std::size_t>(m - 2)] = &icon;
            a.metalQuestionmarks[static_cast<std::size_t>(m - 2)] = &mark.object();
        }
        row.setActive(false);
    }

    // ---- crafting: the shown pickaxe's craft picture, the touch button, the overlay ----
    // The right-hand column, top to bottom: the craft picture, the skin preview
    // with its controls (desktop) or the round craft button (touch), all above
    // the hub's run button, which stands over the panel's lower right corner.
    SceneObject& craftArea = rect(s, "CraftArea", &panel, kCraftPicture.at, kCraftPicture.size);
    for (int k = 1; k <= 14; ++k) {
        const std::string n = std::to_string(k);
        pf::Image& img = image(s, "pickaxe" + n + "_craftImage", &craftArea, {0, 0}, kCraftPicture.size, "pickaxe/" + n,
                               k == 1 ? Color::white() : Color{0, 0, 0, 215.0f / 255.0f});
        a.craftImages[static_cast<std::size_t>(k - 1)] = &img;
        img.object().setActive(k == 1);
    }
    SceneObject& overlay = rect(s, "craftingFrame", &panel, {0, 0}, {1560, 860});
    // It lets the pointer through: the arrows and the touch button work while a craft fills.
    overlay.addComponent<pf::Image>("ui/white", Color{0.03f, 0.03f, 0.05f, 0.8f}).raycastTarget = false;
    a.craftingFrame = &overlay;
    a.outLineCircle = &image(s, "outLineCircle", &overlay, {0, 90}, {300, 300}, "anvil/circleOutline", kGold).object();
    pf::Image& fill = image(s, "craftingCircle", &overlay, {0, 90}, {270, 270}, "ui/circle", Color{1, 0.7f, 0.2f, 0.9f});
    fill.fillDirection = pf::FillDirection::BottomToTop;
    fill.setFillAmount(0);
    a.craftingCircle = &fill;
    a.craftingText = &text(s, "craftingText", &overlay, {0, -120}, {500, 70}, 44, kGold);
    SceneObject& burstObject = rect(s, "craftedParticle", &overlay, {0, 90}, {10, 10});
    auto& burst = burstObject.addComponent<pf::ParticleEffect>();
    burst.configure({.duration = 0.1f, .burst = 60, .rate = 0, .speedMin = 150, .speedMax = 420,
                     .lifetimeMin = 0.6f, .lifetimeMax = 1.2f, .sizeMin = 10, .sizeMax = 22,
                     .startColor = kGold, .endColor = Color{1, 0.5f, 0.1f, 0}, .sprites = {"particle/spark"},
                     .sortingOrder = 40});
    a.craftedParticle = &burst;
    SceneObject& pickaxeBurstObject = rect(s, "pickaxeParticle", &overlay, {0, 90}, {10, 10});
    auto& pickaxeBurst = pickaxeBurstObject.addComponent<pf::ParticleEffect>();
    pickaxeBurst.configure({.duration = 0.1f, .burst = 1, .rate = 0, .speedMin = 0, .speedMax = 0,
                            .lifetimeMin = 2.3f, .lifetimeMax = 2.3f, .sizeMin = 240, .sizeMax = 240,
                            .startColor = Color::white(), .endColor = Color{1, 1, 1, 0.6f},
                            .sprites = {"pickaxe/2"}, .sortingOrder = 41});
    a.pickaxeParticle = &pickaxeBurst;
    for (int k = 2; k <= 13; ++k) a.pickaxeSprites[static_cast<std::size_t>(k - 2)] = "pickaxe_" + std::to_string(k);
    overlay.setActive(false);
    SceneObject& touchButton = rect(s, "mobileCircleBtn", &panel, kTouchButton.at, kTouchButton.size);
    touchButton.addComponent<pf::Image>("anvil/craftButton");
    touchButton.addComponent<CraftMobileButton>();
    touchButton.setActive(false);
    a.mobileCircleBtn = &touchButton;


    // ---- skins (desktop configuration) ----
    SceneObject& skinArea = rect(s, "SkinArea", &panel, kSkinArea.at, kSkinArea.size);
    a.allSkinsFrame = &rect(s, "allSkinsFrame", &skinArea, {0, -7}, kSkinArea.size);
    for (int k = 1; k <= 13; ++k) {
        for (int skin = 0; skin < 3; ++skin) {
            const std::string id = "pickaxe_" + std::to_string(k) + (skin ? "_skin" + std::to_string(skin) : "");
            SceneObject& pic = image(s, "pickaxe" + std::to_string(k) + "_skin" + std::to_string(skin), a.allSkinsFrame,
                                     kSkinPicture.at, kSkinPicture.size, id).object();
            pic.setActive(false);
            a.pickaxeSkins[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(skin)] = &pic;
        }
    }
    a.skinLeftBTN = &button(s, "skinLeftBTN", &skinArea, {-110, kSkinControlsY}, {50, 64}, "anvil/arrowLeft",
                            [anvil] { anvil->SelectSkins(false); });
    a.skinRightBTN = &button(s, "skinRightBTN", &skinArea, {110, kSkinControlsY}, {50, 64}, "anvil/arrowRight",
                             [anvil] { anvil->SelectSkins(true); });
    a.skinText = &text(s, "skinText", &skinArea, {0, kSkinControlsY}, {160, 44}, 28, kLabel);

    // ---- the hand's colliders, which the anvil scales to the reach ----
    if (SceneObject* run = s.findAny(object_names::kSetRockScreen)) {
        if (auto* controller = run->getComponent<SetRockScreen>()) {
            a.handCollider = controller->handCollider_actualCollider;
            a.squareCollider = controller->squareCollider_actualCollider;
            a.hexagonCollider = controller->hexagonCollider_actualCollider;
            controller->anvilScript = &a;
        }
    }
    if (!a.handCollider) pf::Log::warning("buildAnvilScreen: the hand colliders were not found");
    return a;
}

}  // namespace scene
