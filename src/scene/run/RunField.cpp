// The mining field: the templates of the tiles, rocks, circle shots and rock
// particles, the tile rows with their rock parents, the talents' props, the
// transition circle and the finale's big rock.
#include <string>

#include "game/run/CampfireMechanics.h"
#include "game/run/FlowerMechanics.h"
#include "game/run/ReturnCircle.h"
#include "game/run/ReturnParticle.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/TileMechanics.h"
#include "game/run/rules/RockHits.h"
#include "game/run/rules/RockKinds.h"
#include "game/state/ObjectPool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "game/ObjectNames.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

// The scene creates the template and the pool is handed a plain pointer to it, as with the rock
// and effect templates below.
void buildTileTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& tile = s.createTemplate("Tile");
    tile.addComponent<pf::SpriteRenderer>("tile_grass");
    tile.addComponent<TileMechanics>();
    pool.tileTemplate = &tile;
}

// One template serves every kind of rock: it carries all the looks as named children, six for the
// plain rock and the chests plus three for each row of metalSheet(), so eight rows make 30. The
// names come from the run constants and the metal rows, so a look is told apart by name and not by
// a stored pointer.
void buildRockTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& rock = s.createTemplate("Rock");
    rock.setTag("Rock");
    rock.setLayer(run::kRockLayerA);
    auto& body = rock.addComponent<pf::RigidBody>();
    body.setType(pf::BodyType::Dynamic);
    // A dynamic body would otherwise fall off the field.
    body.setGravityScale(0);
    // About the drawn rock: the art is 2.5 local units across.
    rock.addComponent<pf::CircleCollider>(1.0f);
    auto visual = [&](std::string_view name, const std::string& art, int order) {
        SceneObject& v = s.create(std::string(name), &rock);
        v.addComponent<pf::SpriteRenderer>(art).sortingOrder = order;
    };
    visual(run::kPlainBody, "rock_plain", order::kRock);
    visual(run::kPlainBroken, "rock_plain_broken", order::kRock);
    visual(run::kChestBody, "chest", order::kRock);
    visual(run::kChestOpen, "chest_open", order::kRock);
    visual(run::kGoldenChestBody, "golden_chest", order::kRock);
    visual(run::kGoldenChestOpen, "golden_chest_open", order::kRock);
    for (const MetalRow& row : metalSheet()) {
        const std::string m(row.name);
        visual(row.fullBody, "rock_full_" + m, order::kRock);
        // The chunk has a sorting order of its own, which sets its layering apart from the bodies.
        visual(row.chunkBody, "rock_chunk_" + m, order::kRockChunk);
        visual(row.brokenBody, "rock_broken_" + m, order::kRock);
    }
    rock.addComponent<RockMechanics>();
    pool.rockTemplate = &rock;
}

void buildEffectTemplates(pf::Scene& s, ObjectPool& pool) {
    SceneObject& circle = s.createTemplate("CircleShoot");
    circle.setTag("CircleShoot");
    circle.addComponent<pf::SpriteRenderer>("circle_shot");
    // A trigger reports what it overlaps without pushing it, so a shot does not shove the rocks
    // aside.
    circle.addComponent<pf::CircleCollider>(0.2f).setTrigger(true);
    auto& body = circle.addComponent<pf::RigidBody>();
    body.setType(pf::BodyType::Dynamic);
    body.setGravityScale(0);
    circle.addComponent<ReturnCircle>();
    pool.circleColliderTemplate = &circle;

    SceneObject& particle = s.createTemplate("RockParticle");
    // A single burst of 14 shards with no steady rate; they live 0.3 to 0.5 seconds and fade out
    // by alpha alone. Because it plays on enable, switching the object on again replays it.
    auto& burst = particle.addComponent<pf::ParticleEffect>();
    // The particle switches itself off when done, which sends it back to its queue.
    burst.configure({.duration = 0.1f, .playOnEnable = true, .burst = 14, .rate = 0, .speedMin = 0.5f,
                     .speedMax = 1.2f, .lifetimeMin = 0.3f, .lifetimeMax = 0.5f, .sizeMin = 0.03f, .sizeMax = 0.07f,
                     .startColor = pf::Color{0.55f, 0.5f, 0.45f, 1}, .endColor = pf::Color{0.55f, 0.5f, 0.45f, 0},
                     .stopAction = pf::ParticleEffect::StopAction::DisableObject, .sprites = {"rock_shard"}});
    particle.addComponent<ReturnParticle>().isRockParticle = true;
    pool.rockParticleTemplate = &particle;
}

// Fills tileRow and rockParent in step, so index i in both means the same row. The entries are
// appended, so a second call on the same screen would leave 28 instead of 14.
void buildFieldRows(pf::Scene& s, SetRockScreen& c, SceneObject& field) {
    // Rows and their rock parents: a rock's local x runs along its row, y is a small jitter.
    for (int i = 0; i < 14; ++i) {
        SceneObject& row = child(s, "TileRow" + std::to_string(i), &field);
        SceneObject& rocks = child(s, "RockParent" + std::to_string(i), &row);
        // Placement, tilt and scale sit on the parent, so rocks are positioned in its units: one
        // at local x 1 lies 13 row units along the tilted axis from this point, and the y jitter
        // is enlarged by the same 13.
        rocks.setLocalPosition({162.25f, -166.6f, 0});
        rocks.setLocalRotation(26.46f);
        rocks.setLocalScale({13.0f, 13.0f, 1});
        c.tileRow.push_back(&row);
        c.rockParent.push_back(&rocks);
    }
    c.originalRockParent = &child(s, "OriginalRockParent", nullptr);
    // Children inherit this scale: a rock at local scale 1 has its collider radius of 1.0 reduced
    // to 0.2 here.
    c.originalRockParent->setLocalScale({0.2f, 0.2f, 1});
    // No pointer to this one is kept in c, so its name is the way to reach it.
    s.create(object_names::kOriginalArtifactParent);
    c.allArtifactsParent = &sprite(s, object_names::kAllArtifacts, nullptr, "artifact_marker", order::kArtifactMarker, false);
}

// Makes the flowers, the campfire and the trigger strip, all outside the field's own hierarchy.
// Flower names count from 1 while the list counts from 0, so c.flowers[0] is "Flower1".
void buildTalentProps(pf::Scene& s, SetRockScreen& c) {
    for (int i = 0; i < 17; ++i) {
        SceneObject& flower = s.create("Flower" + std::to_string(i + 1));
        flower.setTag("Flower");
        // Each flower holds all four looks as children, 68 sprites in total. The art name is a
        // temporary string that dies once the call ends, so its raw pointer must not be kept.
        for (int look = 1; look <= 4; ++look)
            sprite(s, "flower" + std::to_string(look), &flower, ("flower_" + std::to_string(look)).c_str(), order::kProps);
        flower.addComponent<FlowerMechanics>();
        flower.setActive(false);
        c.flowers.push_back(&flower);
    }
    c.originalFLowerParent = &child(s, "OriginalFlowerParent", nullptr);
    // The campfire burns what it touches; its layer is none of the pickaxes' or the hammer's.
    SceneObject& campfire = sprite(s, "Campfire", nullptr, "campfire", order::kProps);
    // The tag goes on the campfire itself, while the child below has "Fire" as its name; a search
    // by tag and one by name find different objects.
    campfire.setTag("Fire");
    campfire.setLocalScale({0.2f, 0.2f, 1});
    auto& burner = campfire.addComponent<CampfireMechanics>();
    // Given in local units: at the campfire's scale of 0.2 the radius comes to 0.28.
    burner.collider2d = &campfire.addComponent<pf::CircleCollider>(1.4f);
    burner.collider2d->setTrigger(true);
    SceneObject& flames = child(s, "Fire", &campfire);
    auto& fx = flames.addComponent<pf::ParticleEffect>();
    fx.configure({.looping = true, .rate = 18, .speedMin = 0.4f, .speedMax = 0.9f, .lifetimeMin = 0.4f,
                  .lifetimeMax = 0.8f, .sizeMin = 0.2f, .sizeMax = 0.4f, .startColor = pf::Color{1.0f, 0.7f, 0.2f, 1},
                  .endColor = pf::Color{0.9f, 0.2f, 0.05f, 0}, .spreadDegrees = 40, .sprites = {"flame"}});
    burner.fire = &fx;
    // Switched off last, once the burner has both its collider and its flames.
    campfire.setActive(false);
    c.campfire = &campfire;

    SceneObject& bare = s.create("NonTileErea");
    // The right side of the assignment runs first, so the box is added before the component that
    // points to it.
    bare.addComponent<CheckNonTileErea>().collider2d = &bare.addComponent<pf::BoxCollider>(Vec2{20, 2});
    bare.getComponent<pf::BoxCollider>()->setTrigger(true);
    // The 20 by 2 box then spans x -10 to 10 and y -6 to -4.
    bare.setLocalPosition({0, -5, 0});
}

// None of these has a parent, so hiding or moving the field does not affect them.
void buildTransition(pf::Scene& s, SetRockScreen& c) {
    c.circleObject = &sprite(s, object_names::kTransitionCircle, nullptr, "transition_circle", order::kTransitionCircle);
    c.transitionBlock = &child(s, object_names::kTransitionBlock, nullptr, false);
    c.backgroundDark = &sprite(s, "BackgroundDark", nullptr, "background_dark", order::kBackdrop, false);
    c.dustParticleParent = &child(s, "DustParticleParent", nullptr, false);
}

void buildBigRock(pf::Scene& s, SetRockScreen& c) {
    // The finale's big rock: not tagged "Rock", so the field reset leaves it alone.
    SceneObject& big = s.create("BigRock");
    big.setLayer(run::kRockLayerA);
    big.setLocalScale({2.5f, 2.5f, 1});
    auto& bigBody = big.addComponent<pf::RigidBody>();
    bigBody.setType(pf::BodyType::Dynamic);
    bigBody.setGravityScale(0);
    // The scale of 2.5 makes this radius 1.5. Unlike the field rocks' solid collider it is a
    // trigger, so the big rock detects contact without blocking anything.
    big.addComponent<pf::CircleCollider>(0.6f).setTrigger(true);
    auto& bigRock = big.addComponent<RockMechanics>();
    bigRock.isBigRock = true;
    bigRock.rockRigidbody = &bigBody;
    // The three looks are wired in by pointer here, where the field rock's template relies on the
    // names of its children.
    bigRock.bigRockFull = &sprite(s, "BigRockFull", &big, "big_rock_full", order::kRock);
    bigRock.bigRockBroken1 = &sprite(s, "BigRockBroken1", &big, "big_rock_broken_1", order::kRock, false);
    bigRock.bigRockBroken2 = &sprite(s, "BigRockBroken2", &big, "big_rock_broken_2", order::kRock, false);
    big.setActive(false);
    c.bigRock = &big;
    c.bigRockTiles = &child(s, "BigRockTiles", nullptr, false);
}

}  // namespace scene::runparts
