#pragma once
// The run screen's builders, one file per concern (the field, the hand and the
// pickaxes, the pop-ups and counters, the projectiles, the results frame), which
// RunScene.cpp calls in scene order; and the drawing orders and layers they share.
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

class ObjectPool;
class SetRockScreen;

namespace scene::runparts {

using pf::SceneObject;
using pf::Vec2;

/// The hand's three shapes are on their own layer (the rocks' and the
/// pickaxes' layers are in RockHits.h).
inline constexpr int kHandLayer = 8;

/// Canvas orders: the run display under its results frame, both under the hub.
inline constexpr int kRunDisplayCanvas = 10;
inline constexpr int kResultsCanvas = 30;

/// Drawing orders of the run's sprites, back to front.
namespace order {
inline constexpr int kBackdrop = -1000;
inline constexpr int kRock = 0;
inline constexpr int kRockChunk = 1;
inline constexpr int kProps = 5;  ///< the talents' flowers and campfire
inline constexpr int kPickaxe = 30;
inline constexpr int kHandShape = 40;
inline constexpr int kArtifactMarker = 50;
inline constexpr int kArtifactIcon = 51;
inline constexpr int kHandCursor = 60;
inline constexpr int kGoldenHandCursor = 61;
inline constexpr int kPopUpFrame = 70;
inline constexpr int kPopUp = 80;
inline constexpr int kDynamite = 84;
inline constexpr int kExplosion = 85;
inline constexpr int kExplosionSparks = 86;
inline constexpr int kPlazmaBall = 86;
inline constexpr int kPlazmaSparks = 87;
inline constexpr int kSplash = 88;
inline constexpr int kSplashSparks = 89;
inline constexpr int kBeam = 90;
inline constexpr int kBeamSparks = 91;
inline constexpr int kTransitionCircle = 1000;
}  // namespace order

// ---- small pieces (RunParts.cpp)
SceneObject& child(pf::Scene& s, const std::string& name, SceneObject* parent, bool active = true);
SceneObject& sprite(pf::Scene& s, const std::string& name, SceneObject* parent, const char* art, int order = 0,
                    bool active = true);
SceneObject& spriteChild(pf::Scene& s, const std::string& name, SceneObject* parent, const std::string& art,
                         int order, float scale = 1, pf::Color color = pf::Color::white());

// ---- the field (RunField.cpp)
void buildTileTemplate(pf::Scene& s, ObjectPool& pool);
/// A pooled rock: one solid circle (overlapping rocks push each other apart
/// until the rock freezes) and the 30 visuals its kind chooses from.
void buildRockTemplate(pf::Scene& s, ObjectPool& pool);
/// The circle shot and the rock particle.
void buildEffectTemplates(pf::Scene& s, ObjectPool& pool);
/// The 14 tile rows with their rock parents inside `field`, and the parents
/// rocks and artifacts wait in.
void buildFieldRows(pf::Scene& s, SetRockScreen& c, SceneObject& field);
/// The talents' flowers and campfire, and the bare area below the rows.
void buildTalentProps(pf::Scene& s, SetRockScreen& c);
/// The transition circle and the hub's backdrop.
void buildTransition(pf::Scene& s, SetRockScreen& c);
/// The finale's big rock.
void buildBigRock(pf::Scene& s, SetRockScreen& c);

// ---- the hand and the pickaxes (RunHand.cpp)
/// A pooled pickaxe: the 14 models with their skins, the hammer, the two hit
/// colliders and the two swings.
void buildPickaxeTemplate(pf::Scene& s, ObjectPool& pool);
/// The hand: one object following the pointer with its three shapes.
void buildHand(pf::Scene& s, SetRockScreen& c);

// ---- pop-ups and counters (RunCounters.cpp)
/// The run display: the timer, the ore frames, the potions, the flower count and the banner.
void buildRunDisplay(pf::Scene& s, SetRockScreen& c, SceneObject& field);
void buildPopUpTemplates(pf::Scene& s, ObjectPool& pool);
/// The frames pop-ups fly to, where no other part of the scene made them: the
/// run screen's ore counters down the left edge, the hub's bar totals along the bottom.
void buildPopUpFrames(pf::Scene& s);

// ---- projectiles (RunProjectiles.cpp)
void buildBeamTemplate(pf::Scene& s, ObjectPool& pool);
void buildSplashTemplate(pf::Scene& s, ObjectPool& pool);
void buildPlazmaBallTemplate(pf::Scene& s, ObjectPool& pool);
void buildDynamiteTemplate(pf::Scene& s, ObjectPool& pool);
/// The projectile spawner with the artifact marker's icons and the timed rock spawners.
void buildSpawners(pf::Scene& s, SetRockScreen* controller);

// ---- the results frame (RunResults.cpp)
void buildResultsFrame(pf::Scene& s, SetRockScreen* controller);

}  // namespace scene::runparts
