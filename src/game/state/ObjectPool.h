#pragma once
// Ready-made, inactive scene objects of eleven kinds, so that what appears in
// numbers during a run is reused instead of created. One first-in, first-out
// queue per kind; everyone reaches the pool through ObjectPool::instance.
#include <array>
#include <deque>
#include <unordered_set>

#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

/// A container that starts empty when copied, so a copied pool keeps the
/// scene values but never shares its waiting objects with the original.
template <class Container>
class StartsEmptyOnCopy : public Container {
public:
    StartsEmptyOnCopy() = default;
    StartsEmptyOnCopy(const StartsEmptyOnCopy&) : Container() {}
    StartsEmptyOnCopy& operator=(const StartsEmptyOnCopy&) = delete;
};
using PoolQueue = StartsEmptyOnCopy<std::deque<pf::SceneObject*>>;

/// The scene references of ObjectPool, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define OBJECTPOOL_SCENE_REFS(X)                \
    X(pickaxeParent, pf::SceneObject*)          \
    X(rockParent, pf::SceneObject*)             \
    X(tileParent, pf::SceneObject*)             \
    X(rockParticleParent, pf::SceneObject*)     \
    X(textParent, pf::SceneObject*)             \
    X(theMineMaterialParent, pf::SceneObject*)  \
    X(circleParent, pf::SceneObject*)           \
    X(projectileParent, pf::SceneObject*)       \
    X(textTemplate, pf::SceneObject*)           \
    X(pickaxeTemplate, pf::SceneObject*)        \
    X(rockTemplate, pf::SceneObject*)           \
    X(tileTemplate, pf::SceneObject*)           \
    X(rockParticleTemplate, pf::SceneObject*)   \
    X(beamOfLightTemplate, pf::SceneObject*)    \
    X(plazmaBallTemplate, pf::SceneObject*)     \
    X(mineMaterialTemplate, pf::SceneObject*)   \
    X(circleColliderTemplate, pf::SceneObject*) \
    X(electricityTemplate, pf::SceneObject*)    \
    X(dynamiteTemplate, pf::SceneObject*)

class ObjectPool : public pf::ComponentOf<ObjectPool> {
public:
#define GS_OWNER_ObjectPool GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_ObjectPool

    /// X(kind, name in log lines): the kinds, in the order of their fields.
    /// Text is the ore pop-ups of rocks and chests, TheMineMaterial the Mine's bar pop-ups.
#define OBJECT_POOL_KINDS(X)                                                                                   \
    X(Text, "text") X(Pickaxe, "pickaxe") X(Rock, "rock") X(Tile, "tile") X(RockParticle, "rock particle")   \
        X(BeamOfLight, "beam of light") X(PlazmaBall, "plazma ball") X(TheMineMaterial, "mine material")     \
            X(CircleCollider, "circle collider") X(Electricity, "electricity") X(Dynamite, "dynamite")
    enum class Kind {
#define OBJECT_POOL_KIND_ENUMERATOR(kind, name) kind,
        OBJECT_POOL_KINDS(OBJECT_POOL_KIND_ENUMERATOR)
#undef OBJECT_POOL_KIND_ENUMERATOR
    };
    static constexpr int kKindCount = 0
#define OBJECT_POOL_KIND_ONE(kind, name) +1
        OBJECT_POOL_KINDS(OBJECT_POOL_KIND_ONE)
#undef OBJECT_POOL_KIND_ONE
        ;
    static_assert(kKindCount == 11);
    /// The kinds' names in log lines, in kind order.
    static constexpr const char* kKindNames[] = {
#define OBJECT_POOL_KIND_NAME(kind, name) name,
        OBJECT_POOL_KINDS(OBJECT_POOL_KIND_NAME)
#undef OBJECT_POOL_KIND_NAME
    };

    // ---- scene values: parents and templates ----
    OBJECTPOOL_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // ---- scene values: how many objects of each kind are made at start ----
    int textPoolSize = 50;
    int pickaxePoolSize = 50;
    int rockPoolSize = 50;
    int tilePoolSize = 150;
    int rockParticlePoolSize = 25;
    int beamOfLightPoolSize = 5;
    int plazmaBallPoolSize = 10;
    int mineMaterialPoolSize = 35;
    int circleColliderPoolSize = 10;
    int electricityPoolSize = 35;
    int dynamitePoolSize = 40;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = default;
    ~ObjectPool() override;

    void onCreate() override;
    /// Makes every kind's objects, in a fixed order of kinds.
    void onStart() override;

    // ---- take: the front object of the queue, switched on; a new one when empty ----
    pf::SceneObject* GetTextFromPool() { return Take(Kind::Text); }
    pf::SceneObject* GetPickaxeFromPool() { return Take(Kind::Pickaxe); }
    pf::SceneObject* GetRockFromPool() { return Take(Kind::Rock); }
    pf::SceneObject* GetTileFromPool() { return Take(Kind::Tile); }
    pf::SceneObject* GetRockParticleFromPool() { return Take(Kind::RockParticle); }
    pf::SceneObject* GetBeamOfLightFromPool() { return Take(Kind::BeamOfLight); }
    pf::SceneObject* GetPlazmaBallFromPool() { return Take(Kind::PlazmaBall); }
    pf::SceneObject* GetTheMineMaterialFromPool() { return Take(Kind::TheMineMaterial); }
    pf::SceneObject* GetColliderCircleFromPool() { return Take(Kind::CircleCollider); }
    pf::SceneObject* GetElectricitySplashFromPool() { return Take(Kind::Electricity); }
    pf::SceneObject* GetDynamiteFromPool() { return Take(Kind::Dynamite); }

    // ---- return: to the back of the queue, switched off; parent and placement stay ----
    void ReturnTextFromPool(pf::SceneObject* text) { Return(Kind::Text, text); }
    void ReturnPickaxeFromPool(pf::SceneObject* pickaxe) { Return(Kind::Pickaxe, pickaxe); }
    void ReturnRockFromPool(pf::SceneObject* rock) { Return(Kind::Rock, rock); }
    void ReturnTileFromPool(pf::SceneObject* tile) { Return(Kind::Tile, tile); }
    void ReturnRockParticleToPool(pf::SceneObject* rockParticle) { Return(Kind::RockParticle, rockParticle); }
    void ReturnBeamOfLight(pf::SceneObject* beamOfLight) { Return(Kind::BeamOfLight, beamOfLight); }
    void ReturnPlazmaBallToPool(pf::SceneObject* plazmaBall) { Return(Kind::PlazmaBall, plazmaBall); }
    void ReturnTheMineMaterialFromPool(pf::SceneObject* theMine) { Return(Kind::TheMineMaterial, theMine); }
    void ReturnCircleColliderFromPool(pf::SceneObject* circleCollider) { Return(Kind::CircleCollider, circleCollider); }
    void ReturnElectricitySplashFromPool(pf::SceneObject* electricity) { Return(Kind::Electricity, electricity); }
    void ReturnDynamiteFromPool(pf::SceneObject* dynamite) { Return(Kind::Dynamite, dynamite); }

    /// The kind's front object, switched on. An empty queue makes a new object
    /// placed like the prefilled ones (parent and placement), switched on even
    /// when its template is off. Null only when the kind has no template.
    pf::SceneObject* Take(Kind kind);
    /// Queues the object and switches it off. An object that already waits in
    /// the pool is left alone, so it can never be handed to two takers. An
    /// object that switched itself off (a disable handler returning its own
    /// object) is queued normally.
    void Return(Kind kind, pf::SceneObject* returned);

    /// The objects waiting in the kind's queue, front first.
    const std::deque<pf::SceneObject*>& QueueOf(Kind kind) const;
    bool IsQueued(const pf::SceneObject* candidate) const { return queued_.contains(candidate); }
    /// How many objects of the kind this pool has made, at start and on demand.
    int MadeCount(Kind kind) const { return made_[static_cast<std::size_t>(kind)]; }

private:
    enum class Placement { None, WorldPosition, LocalScale };
    struct KindInfo {
        pf::SceneObject* ObjectPool::*templateField;
        PoolQueue ObjectPool::*queueField;
        int ObjectPool::*sizeField;
        pf::SceneObject* ObjectPool::*parentField;
        Placement placement;
        pf::Vec3 value;
    };
    // Unsized, so that a missing row fails the count checks beside their definitions.
    static const KindInfo kKinds[];
    static const Kind kPrefillOrder[];

    static const KindInfo& Info(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }
    /// The kind's template; null, with one error line per kind, when the scene set none.
    pf::SceneObject* TemplateOf(Kind kind);
    void Prefill(Kind kind);
    /// A new object for a taker when the queue is empty.
    pf::SceneObject* MakeForTaker(Kind kind);
    /// Parent and placement that every object of the kind gets when it is made.
    void PutInPlace(Kind kind, pf::SceneObject& placed) const;

    PoolQueue textPool;
    PoolQueue pickaxePool;
    PoolQueue rockPool;
    PoolQueue tilePool;
    PoolQueue rockParticlePool;
    PoolQueue beamOfLightPool;
    PoolQueue plazmaBallPool;
    PoolQueue mineMaterialPool;
    PoolQueue circleColliderPool;
    PoolQueue electricityPool;
    PoolQueue dynamitePool;

    /// Every object waiting in any queue.
    StartsEmptyOnCopy<std::unordered_set<const pf::SceneObject*>> queued_;
    std::array<bool, kKindCount> reportedMissingTemplate_{};
    StartsEmptyOnCopy<std::array<int, kKindCount>> made_{};
};
