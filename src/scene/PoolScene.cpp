// The object pool and what it hands out. The templates here are stand-ins: an
// empty object with the name and tag the game looks for. The parts of the game
// that own each kind replace them by setting the pool's template fields to
// their real templates before the scene starts.
#include "game/state/ObjectPool.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

SceneObject& standIn(pf::Scene& s, const char* name, const char* tag = nullptr) {
    SceneObject& t = s.createTemplate(name);
    if (tag) t.setTag(tag);
    return t;
}

}  // namespace

ObjectPool& buildObjectPool(pf::Scene& s) {
    SceneObject& poolObject = s.create(object_names::kObjectPool);
    ObjectPool& pool = poolObject.addComponent<ObjectPool>();

    pool.textParent = &s.create("TextParent");
    pool.pickaxeParent = &s.create("PickaxeParent");
    pool.rockParent = &s.create("RockParent");
    pool.tileParent = &s.create("TileParent");
    pool.rockParticleParent = &s.create("RockParticleParent");
    pool.theMineMaterialParent = &s.create("TheMineMaterialParent");
    pool.circleParent = &s.create("CircleParent");
    pool.projectileParent = &s.create("ProjectileParent");

    pool.textTemplate = &standIn(s, "OrePopUp");
    pool.pickaxeTemplate = &standIn(s, "Pickaxe");
    pool.rockTemplate = &standIn(s, "Rock", "Rock");
    pool.tileTemplate = &standIn(s, "Tile");
    pool.rockParticleTemplate = &standIn(s, "RockParticle");
    pool.beamOfLightTemplate = &standIn(s, "BeamOfLight");
    pool.plazmaBallTemplate = &standIn(s, "PlazmaBall", "PlazmaBallCollider");
    pool.mineMaterialTemplate = &standIn(s, "MineMaterialPopUp", "MinePopUp");
    pool.circleColliderTemplate = &standIn(s, "CircleShoot", "CircleShoot");
    pool.electricityTemplate = &standIn(s, "ElectricitySplash", "LightningSplash");
    pool.dynamiteTemplate = &standIn(s, "Dynamite");
    return pool;
}

}  // namespace scene
