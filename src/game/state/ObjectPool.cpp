#include "game/state/ObjectPool.h"

#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

using pf::SceneObject;

// Declaration order of the kinds; each row names the kind's own fields.
const ObjectPool::KindInfo ObjectPool::kKinds[] = {
    {&ObjectPool::textTemplate, &ObjectPool::textPool, &ObjectPool::textPoolSize, &ObjectPool::textParent,
     Placement::None, {}},
    {&ObjectPool::pickaxeTemplate, &ObjectPool::pickaxePool, &ObjectPool::pickaxePoolSize,
     &ObjectPool::pickaxeParent, Placement::None, {}},
    {&ObjectPool::rockTemplate, &ObjectPool::rockPool, &ObjectPool::rockPoolSize, &ObjectPool::rockParent,
     Placement::None, {}},
    {&ObjectPool::tileTemplate, &ObjectPool::tilePool, &ObjectPool::tilePoolSize, &ObjectPool::tileParent,
     Placement::None, {}},
    {&ObjectPool::rockParticleTemplate, &ObjectPool::rockParticlePool,
     &ObjectPool::rockParticlePoolSize, &ObjectPool::rockParticleParent, Placement::None, {}},
    {&ObjectPool::beamOfLightTemplate, &ObjectPool::beamOfLightPool, &ObjectPool::beamOfLightPoolSize,
     &ObjectPool::projectileParent, Placement::WorldPosition, {0, 0, 0}},
    {&ObjectPool::plazmaBallTemplate, &ObjectPool::plazmaBallPool, &ObjectPool::plazmaBallPoolSize,
     &ObjectPool::projectileParent, Placement::WorldPosition, {0, 0, 0}},
    {&ObjectPool::mineMaterialTemplate, &ObjectPool::mineMaterialPool,
     &ObjectPool::mineMaterialPoolSize, &ObjectPool::theMineMaterialParent, Placement::None, {}},
    {&ObjectPool::circleColliderTemplate, &ObjectPool::circleColliderPool,
     &ObjectPool::circleColliderPoolSize, &ObjectPool::circleParent, Placement::LocalScale, {0.8f, 0.8f, 0}},
    {&ObjectPool::electricityTemplate, &ObjectPool::electricityPool, &ObjectPool::electricityPoolSize,
     &ObjectPool::projectileParent, Placement::LocalScale, {5.5f, 5.5f, 5.5f}},
    {&ObjectPool::dynamiteTemplate, &ObjectPool::dynamitePool, &ObjectPool::dynamitePoolSize,
     &ObjectPool::projectileParent, Placement::LocalScale, {0.6f, 0.6f, 0.6f}},
};

// The order in which the kinds are made at start (it decides their creation
// order, which name look-ups and per-frame calls follow).
const ObjectPool::Kind ObjectPool::kPrefillOrder[] = {
    Kind::Text,
    Kind::Pickaxe,
    Kind::Rock,
    Kind::RockParticle,
    Kind::Tile,
    Kind::TheMineMaterial,
    Kind::BeamOfLight,
    Kind::Electricity,
    Kind::Dynamite,
    Kind::PlazmaBall,
    Kind::CircleCollider,
};

ObjectPool::~ObjectPool() {
    // The pool lives as long as its scene; do not leave a dangling instance behind.
    if (instance == this) instance = nullptr;
}

void ObjectPool::onCreate() {
    if (!instance) instance = this;
}

void ObjectPool::onStart() {
    static_assert(std::size(kKindNames) == kKindCount);
    static_assert(std::size(kKinds) == kKindCount, "a row per kind");
    static_assert(std::size(kPrefillOrder) == kKindCount, "every kind is made at start");
    for (Kind kind : kPrefillOrder) Prefill(kind);
}

const std::deque<SceneObject*>& ObjectPool::QueueOf(Kind kind) const { return this->*Info(kind).queueField; }

SceneObject* ObjectPool::TemplateOf(Kind kind) {
    SceneObject* templ = this->*Info(kind).templateField;
    auto& reported = reportedMissingTemplate_[static_cast<std::size_t>(kind)];
    if (!templ && !reported) {
        reported = true;
        pf::Log::error(std::string("ObjectPool: no template set for the ") + kKindNames[static_cast<std::size_t>(kind)] + " pool");
    }
    return templ;
}

void ObjectPool::PutInPlace(Kind kind, SceneObject& placed) const {
    const KindInfo& info = Info(kind);
    placed.setParent(this->*info.parentField, true);
    switch (info.placement) {
        case Placement::None:
            break;
        case Placement::WorldPosition:
            placed.setWorldPosition(info.value);
            break;
        case Placement::LocalScale:
            placed.setLocalScale(info.value);
            break;
    }
}

void ObjectPool::Prefill(Kind kind) {
    SceneObject* templ = TemplateOf(kind);
    if (!templ) return;
    PoolQueue& queue = this->*Info(kind).queueField;
    const int size = this->*Info(kind).sizeField;
    for (int i = 0; i < size; ++i) {
        // An active template's copy is created and enabled here, then switched
        // off; it is queued first, so a disable handler that returns its own
        // object does not queue it a second time.
        SceneObject& made = object().scene().instantiate(*templ);
        ++made_[static_cast<std::size_t>(kind)];
        queue.push_back(&made);
        queued_.insert(&made);
        made.setActive(false);
        PutInPlace(kind, made);
    }
}

SceneObject* ObjectPool::MakeForTaker(Kind kind) {
    SceneObject* templ = TemplateOf(kind);
    if (!templ) return nullptr;
    pf::Scene& scene = object().scene();
    SceneObject* made = nullptr;
    if (templ->isTemplate()) {
        // Copy it switched off, so its components first run once it has its
        // parent and placement, like a prefilled object being taken.
        const bool templateOn = templ->activeSelf();
        templ->setActive(false);
        made = &scene.instantiate(*templ);
        templ->setActive(templateOn);
    } else {
        made = &scene.instantiate(*templ);
    }
    ++made_[static_cast<std::size_t>(kind)];
    PutInPlace(kind, *made);
    made->setActive(true);
    return made;
}

SceneObject* ObjectPool::Take(Kind kind) {
    PoolQueue& queue = this->*Info(kind).queueField;
    if (queue.empty()) return MakeForTaker(kind);
    SceneObject* taken = queue.front();
    queue.pop_front();
    queued_.erase(taken);
    taken->setActive(true);
    return taken;
}

void ObjectPool::Return(Kind kind, SceneObject* returned) {
    if (!returned) {
        pf::Log::warning(std::string("ObjectPool: nothing to return to the ") + kKindNames[static_cast<std::size_t>(kind)] + " pool");
        return;
    }
    // A second entry for the same object would hand it out twice.
    if (!queued_.insert(returned).second) return;
    (this->*Info(kind).queueField).push_back(returned);
    returned->setActive(false);
}
