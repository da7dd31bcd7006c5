// The mining field and its controller: the 14 tile rows with their rock
// parents, the transition circle, the hand with its three shapes, the run
// display and the props of the talents. Placeholder art: sprite ids that the
// window backend draws from shapes and colours.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/run/CampfireMechanics.h"
#include "game/run/FlowerMechanics.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/run/HandCollider.h"
#include "game/run/HandMechanics.h"
#include "game/run/PickaxeMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/ReturnCircle.h"
#include "game/run/ReturnParticle.h"
#include "game/run/RockHits.h"
#include "game/run/RockKinds.h"
#include "game/run/RockMechanics.h"
#include "game/run/TileMechanics.h"
#include "game/state/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "game/progression/TheEnding.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Vec2;
using pf::Vec3;

// The field's own units: rows and tiles are laid in large numbers and the
// field root scales them into the world around the camera.
constexpr float kFieldScale = 0.008f;

SceneObject& child(pf::Scene& s, const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject& o = s.create(name, parent);
    o.setActive(active);
    return o;
}

SceneObject& sprite(pf::Scene& s, const std::string& name, SceneObject* parent, const char* art, int order = 0,
                    bool active = true) {
    SceneObject& o = s.create(name, parent);
    auto& r = o.addComponent<pf::SpriteRenderer>(art);
    r.sortingOrder = order;
    o.setActive(active);
    return o;
}

pf::Text& uiText(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, const char* content,
                 float size = 36, bool active = true) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(Vec2{400, 80}).setAnchoredPosition(at);
    auto& t = o.addComponent<pf::Text>(content, size);
    t.hAlign = pf::HAlign::Center;
    o.setActive(active);
    return t;
}

/// The banner's frame drops in and slides away again.
void addBannerClips(pf::Animation& anim) {
    anim.playOnEnable = false;
    anim.addClip(pf::AnimationClip{"TextFrameAnim", 0.3f, false, [](SceneObject& o, float t) {
                                       o.setLocalScale({t, t, 1});
                                   }});
    anim.addClip(pf::AnimationClip{"TextFrameAnimDown", 0.25f, false, [](SceneObject& o, float t) {
                                       o.setLocalScale({1 - t, 1 - t, 1});
                                   }});
}

void buildTileTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& tile = s.createTemplate("Tile");
    tile.addComponent<pf::SpriteRenderer>("tile_grass");
    tile.addComponent<TileMechanics>();
    pool.tileTemplate = &tile;
}

/// A pooled rock: one solid circle (overlapping rocks push each other apart
/// until the rock freezes) and the 30 visuals its kind chooses from.
void buildRockTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& rock = s.createTemplate("Rock");
    rock.setTag("Rock");
    rock.setLayer(run::kRockLayerA);
    auto& body = rock.addComponent<pf::RigidBody>();
    body.setType(pf::BodyType::Dynamic);
    body.setGravityScale(0);
    // About the drawn rock: the art is 2.5 local units across.
    rock.addComponent<pf::CircleCollider>(1.0f);
    auto visual = [&](std::string_view name, const std::string& art, int order) {
        SceneObject& v = s.create(std::string(name), &rock);
        v.addComponent<pf::SpriteRenderer>(art).sortingOrder = order;
    };
    visual(run::kPlainBody, "rock_plain", 0);
    visual(run::kPlainBroken, "rock_plain_broken", 0);
    visual(run::kChestBody, "chest", 0);
    visual(run::kChestOpen, "chest_open", 0);
    visual(run::kGoldenChestBody, "golden_chest", 0);
    visual(run::kGoldenChestOpen, "golden_chest_open", 0);
    const char* metalArt[] = {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"};
    for (std::size_t i = 0; i < run::kMetals.size(); ++i) {
        const std::string m = metalArt[i];
        visual(run::kMetals[i].fullBody, "rock_full_" + m, 0);
        visual(run::kMetals[i].chunk, "rock_chunk_" + m, 1);
        visual(run::kMetals[i].brokenBody, "rock_broken_" + m, 0);
    }
    rock.addComponent<RockMechanics>();
    pool.rockTemplate = &rock;
}

/// A pooled pickaxe: the 14 models with their skins, the hammer, the two hit
/// colliders and the two swings.
void buildPickaxeTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& pick = s.createTemplate("Pickaxe");
    for (int k = 1; k <= 14; ++k) {
        const std::string name = k == 1 ? "pickaxe_MrRusty" : "pickaxe" + std::to_string(k);
        sprite(s, name, &pick, ("pickaxe_" + std::to_string(k)).c_str(), 30, false);
        if (k < 14) {
            sprite(s, name + "_Skin1", &pick, ("pickaxe_" + std::to_string(k) + "_skin1").c_str(), 30, false);
            sprite(s, name + "_Skin2", &pick, ("pickaxe_" + std::to_string(k) + "_skin2").c_str(), 30, false);
        }
    }
    sprite(s, "hammer", &pick, "hammer", 30, false);
    for (auto [name, x] : {std::pair{"right", 0.25f}, std::pair{"left", -0.25f}}) {
        SceneObject& hit = child(s, name, &pick, false);
        hit.setLayer(run::kPickaxeLayerLeft);
        hit.setLocalPosition({x, -0.15f, 0});
        hit.addComponent<pf::CircleCollider>(0.1f).setTrigger(true);
    }
    auto& swing = pick.addComponent<pf::Animation>();
    swing.playOnEnable = false;
    swing.addClip(pf::AnimationClip{"Swing", 0.25f, false, [](SceneObject& o, float t) {
                                        o.setLocalRotation(8.0f - 70.0f * t);
                                    }});
    swing.addClip(pf::AnimationClip{"SwingLeft", 0.25f, false, [](SceneObject& o, float t) {
                                        o.setLocalRotation(-8.0f + 70.0f * t);
                                    }});
    pick.addComponent<PickaxeMechanics>();
    pool.pickaxeTemplate = &pick;
}

void buildEffectTemplates(pf::Scene& s, ObjectPool& pool) {
    SceneObject& circle = s.createTemplate("CircleShoot");
    circle.setTag("CircleShoot");
    circle.addComponent<pf::SpriteRenderer>("circle_shot");
    circle.addComponent<pf::CircleCollider>(0.2f).setTrigger(true);
    auto& body = circle.addComponent<pf::RigidBody>();
    body.setType(pf::BodyType::Dynamic);
    body.setGravityScale(0);
    circle.addComponent<ReturnCircle>();
    pool.circleColliderTemplate = &circle;

    SceneObject& particle = s.createTemplate("RockParticle");
    auto& burst = particle.addComponent<pf::ParticleEffect>();
    burst.playOnEnable = true;
    burst.burst = 14;
    burst.rate = 0;
    burst.duration = 0.1f;
    burst.lifetimeMin = 0.3f;
    burst.lifetimeMax = 0.5f;
    burst.speedMin = 0.5f;
    burst.speedMax = 1.2f;
    burst.sizeMin = 0.03f;
    burst.sizeMax = 0.07f;
    burst.startColor = pf::Color{0.55f, 0.5f, 0.45f, 1};
    burst.endColor = pf::Color{0.55f, 0.5f, 0.45f, 0};
    burst.setSprite(0, "rock_shard");
    // The particle switches itself off when done, which sends it back to its queue.
    burst.stopAction = pf::ParticleEffect::StopAction::DisableObject;
    particle.addComponent<ReturnParticle>().isRockParticle = true;
    pool.rockParticleTemplate = &particle;
}

}  // namespace

SetRockScreen& buildRunField(pf::Scene& s, ObjectPool& pool) {
    buildTileTemplate(s, pool);
    buildEffectTemplates(s, pool);
    buildRockTemplate(s, pool);
    buildPickaxeTemplate(s, pool);

    SceneObject& field = child(s, "Field", nullptr);
    field.setLocalScale({kFieldScale, kFieldScale, 1});
    field.setLocalPosition({-1.75f, 1.15f, 0});

    // The run controller takes the main camera when it is created.
    if (!s.findAny("Main Camera")) {
        SceneObject& cam = s.create("Main Camera");
        cam.setLocalPosition({0, 0, -10});
        cam.addComponent<pf::Camera>();
    }
    SceneObject& controllerObject = s.create("SetRockScreen");
    SetRockScreen& c = controllerObject.addComponent<SetRockScreen>();
    if (SceneObject* o = s.findAny("AudioManager")) c.audioManager = o->getComponent<AudioManager>();
    if (SceneObject* o = s.findAny("GoldAndOreMechanics")) c.goldAndOreScript = o->getComponent<GoldAndOreMechanics>();
    if (SceneObject* o = s.findAny("TheEnding")) c.endingScript = o->getComponent<TheEnding>();

    // Rows and their rock parents: a rock's local x runs along its row, y is a small jitter.
    for (int i = 0; i < 14; ++i) {
        SceneObject& row = child(s, "TileRow" + std::to_string(i), &field);
        SceneObject& rocks = child(s, "RockParent" + std::to_string(i), &row);
        rocks.setLocalPosition({162.25f, -166.6f, 0});
        rocks.setLocalRotation(26.46f);
        rocks.setLocalScale({13.0f, 13.0f, 1});
        c.tileRow.push_back(&row);
        c.rockParent.push_back(&rocks);
    }
    c.originalRockParent = &child(s, "OriginalRockParent", nullptr);
    c.originalRockParent->setLocalScale({0.2f, 0.2f, 1});
    s.create("OriginalArtifactParent");
    c.allArtifactsParent = &sprite(s, "AllArtifacts", nullptr, "artifact_marker", 50, false);

    // The hand: one object following the pointer with its three shapes.
    SceneObject& hand = child(s, "HandCollider", nullptr);
    c.handCollider = &hand;
    c.circleColl = &child(s, "CircleColl", &hand);
    c.squareColl = &child(s, "SquareColl", &hand, false);
    c.hexagonColl = &child(s, "HexagonColl", &hand, false);
    auto shape = [&](SceneObject& holder, const char* name) -> SceneObject& {
        SceneObject& o = child(s, name, &holder);
        o.setLayer(8);
        return o;
    };
    SceneObject& circleShape = shape(*c.circleColl, "HandCircle");
    circleShape.addComponent<pf::CircleCollider>(0.3f).setTrigger(true);
    SceneObject& squareShape = shape(*c.squareColl, "HandSquare");
    squareShape.addComponent<pf::PolygonCollider>(std::vector<Vec2>{{-0.28f, -0.28f}, {0.28f, -0.28f}, {0.28f, 0.28f}, {-0.28f, 0.28f}})
        .setTrigger(true);
    SceneObject& hexShape = shape(*c.hexagonColl, "HandHexagon");
    hexShape.addComponent<pf::PolygonCollider>(std::vector<Vec2>{{0.32f, 0}, {0.16f, 0.28f}, {-0.16f, 0.28f}, {-0.32f, 0},
                                                                 {-0.16f, -0.28f}, {0.16f, -0.28f}})
        .setTrigger(true);
    for (SceneObject* o : {&circleShape, &squareShape, &hexShape}) {
        auto& body = o->addComponent<pf::RigidBody>();
        body.setType(pf::BodyType::Kinematic);
        // Off between pulses: each pulse gives a new contact with every rock under the hand.
        o->getComponent<pf::Collider>()->setEnabled(false);
        o->addComponent<HandCollider>();
    }
    circleShape.getComponent<HandCollider>()->isMainCollider = true;
    auto& pulse = hand.addComponent<HandMechanics>();
    pulse.mineCollider = circleShape.getComponent<pf::Collider>();
    pulse.squareCollider = squareShape.getComponent<pf::Collider>();
    pulse.hexagonCollider = hexShape.getComponent<pf::Collider>();
    c.handCollider_actualCollider = &circleShape;
    c.squareCollider_actualCollider = &squareShape;
    c.hexagonCollider_actualCollider = &hexShape;
    c.circleNormal = &sprite(s, "CircleNormal", &circleShape, "hand_circle", 40);
    c.circleGold = &sprite(s, "CircleGold", &circleShape, "hand_circle_gold", 40, false);
    c.squareNormal = &sprite(s, "SquareNormal", &squareShape, "hand_square", 40);
    c.squareGold = &sprite(s, "SquareGold", &squareShape, "hand_square_gold", 40, false);
    c.hexagonNormal = &sprite(s, "HexagonNormal", &hexShape, "hand_hexagon", 40);
    c.hexagonGold = &sprite(s, "HexagonGold", &hexShape, "hand_hexagon_gold", 40, false);
    c.normalCursorHand = &sprite(s, "NormalCursorHand", &hand, "hand_cursor", 60);
    c.goldenHand = &sprite(s, "GoldenHand", &hand, "hand_cursor_gold", 61, false);

    // Props of the talents.
    for (int i = 0; i < 17; ++i) {
        SceneObject& flower = s.create("Flower" + std::to_string(i + 1));
        flower.setTag("Flower");
        for (int look = 1; look <= 4; ++look)
            sprite(s, "flower" + std::to_string(look), &flower, ("flower_" + std::to_string(look)).c_str(), 5);
        flower.addComponent<FlowerMechanics>();
        flower.setActive(false);
        c.flowers.push_back(&flower);
    }
    c.originalFLowerParent = &child(s, "OriginalFlowerParent", nullptr);
    // The campfire burns what it touches; its layer is none of the pickaxes' or the hammer's.
    SceneObject& campfire = sprite(s, "Campfire", nullptr, "campfire", 5);
    campfire.setTag("Fire");
    campfire.setLocalScale({0.2f, 0.2f, 1});
    auto& burner = campfire.addComponent<CampfireMechanics>();
    burner.collider2d = &campfire.addComponent<pf::CircleCollider>(1.4f);
    burner.collider2d->setTrigger(true);
    SceneObject& flames = child(s, "Fire", &campfire);
    auto& fx = flames.addComponent<pf::ParticleEffect>();
    fx.looping = true;
    fx.rate = 18;
    fx.speedMin = 0.4f;
    fx.speedMax = 0.9f;
    fx.lifetimeMin = 0.4f;
    fx.lifetimeMax = 0.8f;
    fx.sizeMin = 0.2f;
    fx.sizeMax = 0.4f;
    fx.spreadDegrees = 40;
    fx.startColor = pf::Color{1.0f, 0.7f, 0.2f, 1};
    fx.endColor = pf::Color{0.9f, 0.2f, 0.05f, 0};
    fx.setSprite(0, "flame");
    burner.fire = &fx;
    campfire.setActive(false);
    c.campfire = &campfire;

    SceneObject& bare = s.create("NonTileErea");
    bare.addComponent<CheckNonTileErea>().collider2d = &bare.addComponent<pf::BoxCollider>(Vec2{20, 2});
    bare.getComponent<pf::BoxCollider>()->setTrigger(true);
    bare.setLocalPosition({0, -5, 0});

    // The run display.
    SceneObject& hud = child(s, "RunCanvas", nullptr);
    hud.addComponent<pf::UiCanvas>(10);
    hud.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Canvas units are pixels of a 1080-high screen; the camera sees 10 world units.
    hud.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    c.tiles = &field;
    c.timeFrame = &child(s, "TimeFrame", &hud);
    c.timerText = &uiText(s, "TimerText", c.timeFrame, {0, 480}, "15:00", 48);
    c.xpFrame = &child(s, "XpFrame", &hud);
    c.materialFrame = &child(s, "MaterialFrame", &hud);
    c.potionsFrame = &child(s, "PotionsFrame", &hud);
    c.endSessionBtn = &child(s, "EndSessionBtn", &hud);
    c.copperOreFrame = &child(s, "CopperOreFrame", c.materialFrame, false);
    c.ironOreFrame = &child(s, "IronOreFrame", c.materialFrame, false);
    c.cobaltOreFrame = &child(s, "CobaltOreFrame", c.materialFrame, false);
    c.uraniumOre_frame = &child(s, "UraniumOreFrame", c.materialFrame, false);
    c.ismiumOre_frame = &child(s, "IsmiumOreFrame", c.materialFrame, false);
    c.iridiumOre_frame = &child(s, "IridiumOreFrame", c.materialFrame, false);
    c.painiteOre_frame = &child(s, "PainiteOreFrame", c.materialFrame, false);
    c.potion_materialsWorthMore = &sprite(s, "Potion_MaterialsWorthMore", c.potionsFrame, "potion_worth", 0, false);
    c.potion_xp = &sprite(s, "Potion_Xp", c.potionsFrame, "potion_xp", 0, false);
    c.potion_pickaxeStats = &sprite(s, "Potion_PickaxeStats", c.potionsFrame, "potion_pickaxe", 0, false);
    c.potion_doubleMaterialAndXPChance = &sprite(s, "Potion_Double", c.potionsFrame, "potion_double", 0, false);
    c.totalFlowersObject = &child(s, "TotalFlowers", &hud, false);
    c.totalFlowersText = &uiText(s, "TotalFlowersText", c.totalFlowersObject, {-800, 300}, "X0");

    SceneObject& banner = sprite(s, "TextFrame", &hud, "banner_frame", 0, false);
    addBannerClips(banner.addComponent<pf::Animation>());
    c.textFrameAnim = banner.getComponent<pf::Animation>();
    c.textFrameText = &uiText(s, "TextFrameText", &hud, {0, 0}, "", 64, false);

    // Transition and hub backdrop.
    c.circleObject = &sprite(s, "TransitionCircle", nullptr, "transition_circle", 1000);
    c.transitionBlock = &child(s, "TransitionBlock", nullptr, false);
    c.backgroundDark = &sprite(s, "BackgroundDark", nullptr, "background_dark", -1000, false);
    c.dustParticleParent = &child(s, "DustParticleParent", nullptr, false);
    // The finale's big rock: not tagged "Rock", so the field reset leaves it alone.
    SceneObject& big = s.create("BigRock");
    big.setLayer(run::kRockLayerA);
    big.setLocalScale({2.5f, 2.5f, 1});
    auto& bigBody = big.addComponent<pf::RigidBody>();
    bigBody.setType(pf::BodyType::Dynamic);
    bigBody.setGravityScale(0);
    big.addComponent<pf::CircleCollider>(0.6f).setTrigger(true);
    auto& bigRock = big.addComponent<RockMechanics>();
    bigRock.isBigRock = true;
    bigRock.rockRigidbody = &bigBody;
    bigRock.bigRockFull = &sprite(s, "BigRockFull", &big, "big_rock_full", 0);
    bigRock.bigRockBroken1 = &sprite(s, "BigRockBroken1", &big, "big_rock_broken_1", 0, false);
    bigRock.bigRockBroken2 = &sprite(s, "BigRockBroken2", &big, "big_rock_broken_2", 0, false);
    big.setActive(false);
    c.bigRock = &big;
    c.bigRockTiles = &child(s, "BigRockTiles", nullptr, false);
    return c;
}

}  // namespace scene
