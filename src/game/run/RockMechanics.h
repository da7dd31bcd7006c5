#pragma once
// A rock on the field: the pooled rocks of a run and the finale's big rock.
// When switched on it rolls its hit points, waits hidden while overlapping
// rocks push it aside, rolls its kind and grows; it then takes hits by the
// touching collider's layer and tag, squashes on every hit and, at zero hit
// points, pays out and goes back to the pool.
#include <array>

#include "game/run/rules/RockHits.h"
#include "game/run/rules/RockKinds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace pf {
class Collider;
class RigidBody;
class SceneObject;
class SpriteRenderer;
}  // namespace pf
class Artifacts;
class GoldAndOreMechanics;
class LevelMechanics;
class OverlappingSounds;
class ScreenShake;
class SetRockScreen;
class SpawnProjectiles;

class RockMechanics : public pf::ComponentOf<RockMechanics> {
public:
#define GS_OWNER_RockMechanics GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_RockMechanics

    // ---- scene values ----
    /// Set on the finale's big rock only.
    bool isBigRock = false;
    /// Length of one squash in seconds.
    float duration = 0.2f;
    /// The big rock's three stage visuals.
    pf::SceneObject* bigRockFull = nullptr;
    pf::SceneObject* bigRockBroken1 = nullptr;
    pf::SceneObject* bigRockBroken2 = nullptr;
    /// Set in the scene on the big rock; pooled rocks find their own.
    pf::RigidBody* rockRigidbody = nullptr;

    // ---- looked up when created ----
    ScreenShake* screenShakeScript = nullptr;
    OverlappingSounds* overlappingScript = nullptr;
    GoldAndOreMechanics* goldScript = nullptr;
    LevelMechanics* levelScript = nullptr;
    SetRockScreen* setRockScreenScript = nullptr;
    SpawnProjectiles* spawnProjectilesScript = nullptr;
    pf::SceneObject* originalArtifactParent = nullptr;
    /// Shows a find on the artifacts screen at once.
    Artifacts* artifactsScript = nullptr;

    /// A child visual with its renderer.
    struct Visual {
        pf::SceneObject* object = nullptr;
        pf::SpriteRenderer* sprite = nullptr;
    };
    /// The visuals of one metal, in material order (index = code - 1).
    struct MetalVisuals {
        Visual full, chunk, broken;
    };
    Visual rock1, rock1Broken, chest, chestOpen, goldenChest, goldenChestOpen;
    std::array<MetalVisuals, kMetalCount> metals{};

    // ---- state ----
    float rockHp = 0;
    float halfRockHp = 0;
    float bigRock2ThirdHP = 0;
    float bigRock3ThirdHP = 0;
    bool isRockSpawnedIn = false;
    bool isRockBroken = false;
    bool isMinedWithHammer = false;
    bool hitByFire = false;
    bool spawnChest = false;
    bool spawnGoldenChest = false;
    bool isChunk = false;
    bool isFull = false;
    /// The rolled kind (which metal's chunk or full rock, or plain).
    run::RockKind kind{};
    Visual currentActive, currentBroken;
    pf::SpriteRenderer* currentChunkSprite = nullptr;
    pf::Vec3 originalScale{1, 1, 1};
    float xScaleTo = 1;
    float yScaleTo = 1;
    pf::RoutineHandle rockScaleCoroutine;
    pf::RoutineHandle rockScaleCoroutineBIG;

    void onCreate() override;
    void onEnable() override;
    void onContactEnter(pf::Collider& other) override;

    /// Hides every body, overlay and broken body.
    void SetAllOff();
    /// The kind roll, the chest rolls and showing the result.
    void SetRandomRocks();
    /// The damage step; at zero hit points the break sequence runs once.
    void DamageRock(float damage);
    /// Releases count ore units of the rock's material.
    void SpawnMaterialPopUp(int count);
    void OpenChestAndSpawnLoot();
    void RockBreakParticle();
    /// One extra rock on a random row, only while a run is under way.
    void SpawnRock();

    pf::Routine WaitBeforeSpawningRocks();
    pf::Routine ScaleRock(float scaleToSize);
    pf::Routine SetZPos(pf::SpriteRenderer* rendererObject, bool isChunks);
    pf::Routine ScaleXY();
    pf::Routine ScaleXYBIGROCK();
    /// Squeezes the rock and lets it spring back, each half over `half` seconds.
    pf::Routine Squash(float half);

private:
    /// A strike at the striking collider's position (where a hit beam or dynamite lands).
    void PickaxeStrike(pf::Vec2 at);
    void Hit(run::HitSource source, const pf::Collider& other);
    void BreakSequence();
    void FindArtifactInRock();
    /// Places one rock pop-up over the rock, with the given scale code or one
    /// drawn over the unlocked metals.
    void PlacePopUp(float scaleCode, bool drawMaterial);
    void Show(const Visual& v, bool shown);
    void FreezeBody();
};
