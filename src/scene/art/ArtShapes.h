#pragma once
// What the game's art recipes share: colour helpers, the palettes, the rock
// shapes that several screens draw, and the recipes themselves, one file per
// screen beside this one (RunArt, InterfaceArt, LanguageArt, HubArt, AnvilArt,
// TalentsArt, MineArt, ArtifactsArt, TreeArt, FinaleArt). ArtTable.cpp gives
// each recipe its sprite id and registers them with the engine's art registry.
// Every recipe draws into the unit box -0.5..0.5 (y up), or into the given
// rectangle when its entry is stretchable.
#include <vector>

#include "platform/Math.h"
#include "platform/render/ArtRegistry.h"

namespace art {

using pf::ArtBox;
using pf::Color;
using pf::Vec2;

inline constexpr float kPi = 3.14159265358979f;

inline Color shade(Color c, float f) { return {pf::clamp01(c.r * f), pf::clamp01(c.g * f), pf::clamp01(c.b * f), c.a}; }
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// The colour of a metal by its index 0..7 in material order (the metal sheet's colour column).
Color metalColour(int metal);

// ---------------------------------------------------------------- palettes

inline constexpr pf::Color kRock{0.50f, 0.47f, 0.45f};
inline constexpr pf::Color kWood{0.55f, 0.36f, 0.20f};
inline constexpr pf::Color kGrass[2] = {{0.42f, 0.72f, 0.33f}, {0.33f, 0.62f, 0.29f}};
inline constexpr pf::Color kDirt{0.47f, 0.33f, 0.22f};
// Opaque: a frame over a busy screen (the tree, the field) keeps its text readable.
inline constexpr pf::Color kPanel{0.16f, 0.17f, 0.22f, 1};
inline constexpr pf::Color kGoldTrim{0.96f, 0.78f, 0.30f};

// Pickaxe heads by tier 1..14: wood, stone, then the metals, then a few finer ones.
inline constexpr pf::Color kPickaxeHeads[14] = {
    {0.66f, 0.47f, 0.28f}, {0.58f, 0.58f, 0.60f}, {0.88f, 0.50f, 0.27f}, {0.76f, 0.79f, 0.84f},
    {1.00f, 0.80f, 0.22f}, {0.28f, 0.48f, 0.96f}, {0.46f, 0.93f, 0.32f}, {0.72f, 0.38f, 0.95f},
    {0.30f, 0.88f, 0.86f}, {0.93f, 0.24f, 0.40f}, {0.20f, 0.80f, 0.50f}, {0.22f, 0.18f, 0.30f},
    {0.75f, 0.92f, 1.00f}, {1.00f, 0.55f, 0.85f},
};

/// A rock outline: a lumpy convex octagon, the same for every rock so they read as one family.
std::vector<Vec2> rockOutline(float sx, float sy, float seed);
void rockBody(pf::ArtCanvas& p, Color base, bool sparkle);
void brokenShards(pf::ArtCanvas& p, Color base);
/// A corner radius of `px` pixels, at most half the box's shorter side.
float radiusFor(const ArtBox& b, float px);

// ---- the recipes ----
void drawTile(pf::ArtCanvas& p, const ArtBox& b);
void drawRockPlain(pf::ArtCanvas& p, const ArtBox& b);
void drawRockPlainBroken(pf::ArtCanvas& p, const ArtBox& b);
void drawRockFull(pf::ArtCanvas& p, const ArtBox& b);
void drawRockChunk(pf::ArtCanvas& p, const ArtBox& b);
void drawRockBroken(pf::ArtCanvas& p, const ArtBox& b);
void drawChest(pf::ArtCanvas& p, const ArtBox& b);
void drawPickaxe(pf::ArtCanvas& p, const ArtBox& b);
void drawHammer(pf::ArtCanvas& p, const ArtBox& b);
void drawBeam(pf::ArtCanvas& p, const ArtBox& b);
void drawDynamite(pf::ArtCanvas& p, const ArtBox& b);
void drawPlasmaBall(pf::ArtCanvas& p, const ArtBox& b);
void drawExplosion(pf::ArtCanvas& p, const ArtBox& b);
void drawFlower(pf::ArtCanvas& p, const ArtBox& b);
void drawCampfire(pf::ArtCanvas& p, const ArtBox& b);
void drawOre(pf::ArtCanvas& p, const ArtBox& b);
void drawIcon(pf::ArtCanvas& p, const ArtBox& b);
void drawUiWhite(pf::ArtCanvas& p, const ArtBox& b);
void drawUiCircle(pf::ArtCanvas& p, const ArtBox& b);
void drawUiFrame(pf::ArtCanvas& p, const ArtBox& b);
void drawUiOutline(pf::ArtCanvas& p, const ArtBox& b);
void drawUiPanel(pf::ArtCanvas& p, const ArtBox& b);
void drawUiButton(pf::ArtCanvas& p, const ArtBox& b);
void drawUiButtonSelected(pf::ArtCanvas& p, const ArtBox& b);
void drawUiTooltip(pf::ArtCanvas& p, const ArtBox& b);
void drawUiBar(pf::ArtCanvas& p, const ArtBox& b);
void drawTransition(pf::ArtCanvas& p, const ArtBox& b);
void drawSpark(pf::ArtCanvas& p, const ArtBox& b);
void drawDust(pf::ArtCanvas& p, const ArtBox& b);
void drawStar(pf::ArtCanvas& p, const ArtBox& b);
void drawCursor(pf::ArtCanvas& p, const ArtBox& b);
void drawHandArea(pf::ArtCanvas& p, const ArtBox& b);
void drawHandCursor(pf::ArtCanvas& p, const ArtBox& b);
void drawCircleShot(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifactMarker(pf::ArtCanvas& p, const ArtBox& b);
void drawPotion(pf::ArtCanvas& p, const ArtBox& b);
void drawBanner(pf::ArtCanvas& p, const ArtBox& b);
void drawFlag(pf::ArtCanvas& p, const ArtBox& b);
void drawBackgroundDark(pf::ArtCanvas& p, const ArtBox& b);
void drawHubBackdrop(pf::ArtCanvas& p, const ArtBox& b);
void drawHubOverlay(pf::ArtCanvas& p, const ArtBox& b);
void drawStartBackdrop(pf::ArtCanvas& p, const ArtBox& b);
void drawEmblem(pf::ArtCanvas& p, const ArtBox& b);
void drawMark(pf::ArtCanvas& p, const ArtBox& b);
void drawClose(pf::ArtCanvas& p, const ArtBox& b);
void drawCheck(pf::ArtCanvas& p, const ArtBox& b);
void drawGear(pf::ArtCanvas& p, const ArtBox& b);
void drawStats(pf::ArtCanvas& p, const ArtBox& b);
void drawSpeaker(pf::ArtCanvas& p, const ArtBox& b);
void drawMusic(pf::ArtCanvas& p, const ArtBox& b);
void drawLink(pf::ArtCanvas& p, const ArtBox& b);
void drawHandPointer(pf::ArtCanvas& p, const ArtBox& b);
void drawAnvilArrow(pf::ArtCanvas& p, const ArtBox& b);
void drawAnvilRing(pf::ArtCanvas& p, const ArtBox& b);
void drawAnvilMouse(pf::ArtCanvas& p, const ArtBox& b);
void drawAnvilCraftButton(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentIcon(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentCard(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentCover(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentPoint(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentInfo(pf::ArtCanvas& p, const ArtBox& b);
void drawTalentClose(pf::ArtCanvas& p, const ArtBox& b);
void drawHintCircle(pf::ArtCanvas& p, const ArtBox& b);
void drawSign(pf::ArtCanvas& p, const ArtBox& b);
void drawMineEntrance(pf::ArtCanvas& p, const ArtBox& b);
void drawMineLocked(pf::ArtCanvas& p, const ArtBox& b);
void drawMineSpeed(pf::ArtCanvas& p, const ArtBox& b);
void drawMineBars(pf::ArtCanvas& p, const ArtBox& b);
void drawMineInfo(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifact(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifactSlot(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifactShadow(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifactUnknown(pf::ArtCanvas& p, const ArtBox& b);
void drawArtifactExcl(pf::ArtCanvas& p, const ArtBox& b);
void drawTreeNode(pf::ArtCanvas& p, const ArtBox& b);
void drawTreeRing(pf::ArtCanvas& p, const ArtBox& b);
void drawTreeLocked(pf::ArtCanvas& p, const ArtBox& b);
void drawTreePlus(pf::ArtCanvas& p, const ArtBox& b);
void drawFinaleDiamond(pf::ArtCanvas& p, const ArtBox& b);
void drawTreeFinale(pf::ArtCanvas& p, const ArtBox& b);
void drawTreeIcon(pf::ArtCanvas& p, const ArtBox& b);

/// Registers every recipe with the engine's art registry (once; later calls do nothing).
void registerGameArt();

}  // namespace art
