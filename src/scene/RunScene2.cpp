// The second half of the run's scene: the ore and bar pop-up templates with
// the frames they fly to, the projectile templates (beams, splashes, plasma
// balls, dynamite) with their particles, the projectile spawner with the
// artifact marker's icons, the timed rock spawners and the results frame.
// Placeholder art: sprite ids that the window backend draws from shapes.
#include <string>

#include "game/run/MineMaterialMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/ProjectileMechanics.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Vec2;

// The order has to match popups::kMetals, because the builders below read both lists with the same
// index. The entries are suffixes: index 2 gives "ore/iron" for the flying ore and "icon/iron" for
// the bar icon and the frames.
const char* const kMetalArt[8] = {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"};
// Position in this list is the slot in SpawnProjectiles::artifactIcons, and "_icon" is appended to
// make the object's name, so "horn" becomes "horn_icon" in slot 0. Reordering the list would put
// icons in other slots.
const char* const kArtifactStems[14] = {"horn", "ancientDevice", "bone",     "meteorieOre", "book",
                                        "goldStack", "goldRing", "purpleRing", "ancientDice", "cheese",
                                        "wolfClaw",  "axe",      "rune",       "skull"};

// Makes one drawn child and returns it switched on; callers that want it hidden until needed
// switch it off themselves. The scale applies to x and y only and multiplies with the parent's, so
// resizing a parent resizes the picture too.
SceneObject& spriteChild(pf::Scene& s, const std::string& name, SceneObject* parent, const std::string& art,
                         int order, float scale = 1, pf::Color color = pf::Color::white()) {
    SceneObject& o = s.create(name, parent);
    auto& r = o.addComponent<pf::SpriteRenderer>(art);
    r.sortingOrder = order;
    r.color = color;
    o.setLocalScale({scale, scale, 1});
    return o;
}

// Adds a one-shot spray to an existing object. The lifetime, speed and size arguments are upper
// bounds and the lower ones are derived: the beam's 0.35, 4 and 0.6 give lifetimes of 0.245 to
// 0.35, speeds of 2 to 4 and sizes of 0.36 to 0.6.
pf::ParticleEffect& burst(SceneObject& o, const char* art, int count, float lifetime, float speed, float size,
                          pf::Color from, pf::Color to, int order) {
    auto& p = o.addComponent<pf::ParticleEffect>();
    // Switching the object on does not start the spray; it has to be played explicitly. With the
    // rate at zero below, the burst count is the entire output.
    p.playOnEnable = false;
    p.burst = count;
    p.rate = 0;
    p.duration = 0.1f;
    p.lifetimeMin = lifetime * 0.7f;
    p.lifetimeMax = lifetime;
    p.speedMin = speed * 0.5f;
    p.speedMax = speed;
    p.sizeMin = size * 0.6f;
    p.sizeMax = size;
    p.startColor = from;
    p.endColor = to;
    p.sortingOrder = order;
    p.setSprite(0, art);
    return p;
}

// A trigger reports overlaps without pushing anything. The radius is in the object's own units, so
// the object's scale changes its reach.
pf::CircleCollider& trigger(SceneObject& o, float radius) {
    auto& c = o.addComponent<pf::CircleCollider>(radius);
    c.setTrigger(true);
    return c;
}

// ---------------------------------------------------------------- pop-ups

void buildPopUpTemplates(pf::Scene& s, ObjectPool& pool) {
    // One template serves all metals: it holds an icon for each, named from kMetals and hidden, so
    // a copy shows no picture until one icon is switched on.
    SceneObject& ore = s.createTemplate("OrePopUp");
    for (int i = 0; i < 8; ++i)
        spriteChild(s, std::string(popups::kMetals[static_cast<std::size_t>(i)].oreIcon), &ore,
                    std::string("ore/") + kMetalArt[i], 80)
            .setActive(false);
    ore.addComponent<MineMaterialMechanics>().isRocksMaterialPopUp = true;
    // Copies wait switched off: a pop-up counts itself only once a rock takes it.
    ore.setActive(false);
    // The pool's text template is this ore pop-up; the bar pop-up goes into mineMaterialTemplate
    // instead. Both run MineMaterialMechanics, and the flag set on the component tells the two
    // uses apart.
    pool.textTemplate = &ore;
    // Pop-ups are drawn a little larger than their scale code suggests.
    if (pool.textParent) pool.textParent->setLocalScale({4, 4, 1});

    // Built like the ore pop-up but with bar names and bar art, and with a tag that the ore
    // template does not carry.
    SceneObject& bar = s.createTemplate("MineMaterialPopUp");
    bar.setTag("MinePopUp");
    for (int i = 0; i < 8; ++i)
        spriteChild(s, std::string(popups::kMetals[static_cast<std::size_t>(i)].barIcon), &bar,
                    std::string("icon/") + kMetalArt[i], 80)
            .setActive(false);
    bar.addComponent<MineMaterialMechanics>().isMinePopUp = true;
    bar.setActive(false);
    pool.mineMaterialTemplate = &bar;
}

/// The frames pop-ups fly to, where no other part of the scene made them: the
/// run screen's ore counters down the left edge, the hub's bar totals along the bottom.
void buildPopUpFrames(pf::Scene& s) {
    // Each group parent is created only when the first missing frame needs it, so a scene that
    // already has all its frames gains no empty objects.
    SceneObject* oreFrames = nullptr;
    SceneObject* totalFrames = nullptr;
    for (int i = 0; i < 8; ++i) {
        const auto& row = popups::kMetals[static_cast<std::size_t>(i)];
        const float fi = static_cast<float>(i);
        // Frames are recognised by name, so parts that build their own must run before this; a
        // frame made later under the same name would be a duplicate.
        if (!s.findAny(row.oreFrame)) {
            if (!oreFrames) oreFrames = &s.create("OreIconFrames");
            // Rows step down by 0.55 from y 3.6, which puts the eighth at -0.25.
            spriteChild(s, std::string(row.oreFrame), oreFrames, std::string("icon/") + kMetalArt[i], 70, 0.6f)
                .setLocalPosition({-8.2f, 3.6f - 0.55f * fi, 0});
        }
        if (!s.findAny(row.totalFrame)) {
            if (!totalFrames) totalFrames = &s.create("BarTotalFrames");
            // Steps of 1.6 from -5.6 put the eighth frame at 5.6, so the row is centred on x 0.
            // Changing the count or the step needs a new start value.
            spriteChild(s, std::string(row.totalFrame), totalFrames, std::string("icon/") + kMetalArt[i], 70, 0.6f)
                .setLocalPosition({-5.6f + 1.6f * fi, -4.55f, 0});
        }
    }
}

// ---------------------------------------------------------------- projectiles

void buildBeamTemplate(pf::Scene& s, ObjectPool& pool) {
    // The collider and the mechanics sit on the root and serve both colours. The two coloured
    // children start hidden, so a beam has no visible picture until one of them is switched on.
    SceneObject& beam = s.createTemplate("BeamOfLight");
    trigger(beam, 0.3f);
    auto& pm = beam.addComponent<ProjectileMechanics>();
    pm.isBeamOfLight = true;
    struct Look {
        const char* name;
        pf::Color color;
    };
    for (Look look : {Look{"Lazer_blue", {0.45f, 0.75f, 1, 1}}, Look{"Lazer_red", {1, 0.4f, 0.35f, 1}}}) {
        SceneObject& child = spriteChild(s, look.name, &beam, "beam", 90, 0.12f, look.color);
        child.setLocalPosition({0, 0.15f, 0});
        // The end colour repeats the start colour with zero alpha, so the sparks fade out without
        // changing tint.
        burst(child, "particle/spark", 12, 0.35f, 4, 0.6f, look.color, {look.color.r, look.color.g, look.color.b, 0}, 91);
        child.setActive(false);
    }
    beam.setActive(false);
    pool.beamOfLightTemplate = &beam;
}

// The root carries the mechanics while a child carries the trigger. The spark child stays active,
// so it appears as soon as a copy's root is switched on.
void buildSplashTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& splash = s.createTemplate("ElectricitySplash");
    splash.setTag("LightningSplash");
    splash.addComponent<ProjectileMechanics>().isElectricity = true;
    SceneObject& spark = spriteChild(s, "Electricity_Splash_5", &splash, "particle/spark", 88, 0.5f,
                                     {0.6f, 0.85f, 1, 1});
    burst(spark, "particle/spark", 8, 0.4f, 1.5f, 0.25f, {0.7f, 0.9f, 1, 1}, {0.7f, 0.9f, 1, 0}, 89);
    SceneObject& hit = s.create("ColliderSplash", &splash);
    // The tag is repeated here because a child does not inherit its parent's tag, and the collider
    // belongs to this object.
    hit.setTag("LightningSplash");
    trigger(hit, 0.3f);
    splash.setActive(false);
    pool.electricityTemplate = &splash;
}

// The ball is the one projectile template here with a rigid body. Being kinematic, it is moved by
// code and not by forces.
void buildPlazmaBallTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& ball = s.createTemplate("PlazmaBall");
    ball.setTag("PlazmaBallCollider");
    trigger(ball, 1.2f);
    auto& body = ball.addComponent<pf::RigidBody>();
    body.setType(pf::BodyType::Kinematic);
    body.setGravityScale(0);
    ball.addComponent<ProjectileMechanics>().isPlazmaBall = true;
    // The glow is a continuous emitter, so it is set up by hand instead of through burst(). At
    // rate 14 with lifetimes of 0.3 to 0.5, roughly 4 to 7 particles are alive at once.
    SceneObject& glow = spriteChild(s, "PlazmaBallParticle", &ball, "plasmaBall", 86, 3.4f);
    auto& p = glow.addComponent<pf::ParticleEffect>();
    p.looping = true;
    p.rate = 14;
    p.lifetimeMin = 0.3f;
    p.lifetimeMax = 0.5f;
    p.speedMin = 0.1f;
    p.speedMax = 0.3f;
    p.sizeMin = 0.05f;
    p.sizeMax = 0.12f;
    p.startColor = {0.85f, 0.45f, 1, 1};
    p.endColor = {0.85f, 0.45f, 1, 0};
    p.sortingOrder = 87;
    p.setSprite(0, "particle/star");
    ball.setActive(false);
    pool.plazmaBallTemplate = &ball;
}

// The root has no collider of its own, so the dynamite touches nothing until one of its blast
// children is switched on. All three blasts start hidden and share the "Dynamite" tag.
void buildDynamiteTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& dynamite = s.createTemplate("Dynamite");
    dynamite.addComponent<ProjectileMechanics>().isDynamite = true;
    spriteChild(s, "DynamiteIcon", &dynamite, "dynamite", 84, 6);
    // The big blast: shown from the explosion on and scaled with the explosion
    // size, so its collider is what reaches the rocks.
    SceneObject& blast = s.create("DynamiteParticle", &dynamite);
    blast.setTag("Dynamite");
    trigger(blast, 0.25f);
    spriteChild(s, "ExplosionFlash", &blast, "explosion", 85, 0.25f);
    burst(blast, "particle/spark", 18, 0.45f, 0.6f, 0.04f, {1, 0.75f, 0.3f, 1}, {0.6f, 0.2f, 0.1f, 0}, 86);
    blast.setActive(false);
    // The second blast: two small explosions beside the first, a third of its power each.
    for (int i = 1; i <= 2; ++i) {
        SceneObject& small = s.create("smallExplosion" + std::to_string(i), &dynamite);
        small.setTag("Dynamite");
        // The two blasts mirror each other around the stick. Scale 8 turns the radius of 0.25 into
        // a reach of 2, and their centres are 4.4 apart, so the two circles do not overlap each
        // other.
        small.setLocalPosition({i == 1 ? -2.2f : 2.2f, 1.2f, 0});
        small.setLocalScale({8, 8, 1});
        trigger(small, 0.25f);
        // Since the tag is the same for every blast, this component beside the collider is what
        // marks a small one and carries its reduced share.
        small.addComponent<BlastShare>().share = ProjectileMechanics::kSmallExplosionShare;
        spriteChild(s, "SmallExplosionFlash", &small, "explosion", 85, 0.2f);
        burst(small, "particle/spark", 10, 0.35f, 0.4f, 0.03f, {1, 0.8f, 0.35f, 1}, {0.6f, 0.2f, 0.1f, 0}, 86);
        small.setActive(false);
    }
    dynamite.setActive(false);
    pool.dynamiteTemplate = &dynamite;
}

// ---------------------------------------------------------------- spawners

void buildSpawners(pf::Scene& s, SetRockScreen* controller) {
    // Works with or without a run controller: both spawners are always created, and only the links
    // to and from the controller depend on it.
    SceneObject& spawnerObject = s.create("SpawnProjectiles");
    auto& spawner = spawnerObject.addComponent<SpawnProjectiles>();
    // The artifact marker: the run field may have made it already.
    SceneObject* marker = s.findAny("AllArtifacts");
    // A marker that already exists is taken over as it is, with its own sprite and active state;
    // only one created here is switched off.
    if (!marker) {
        marker = &s.create("AllArtifacts");
        marker->addComponent<pf::SpriteRenderer>("artifact_marker").sortingOrder = 50;
        marker->setActive(false);
    }
    spawner.allArtifactsParent = marker;
    for (int i = 0; i < 14; ++i) {
        // Every icon uses the same placeholder art, so only the name and the slot differ. Order 51
        // draws them just above a marker made here, which uses 50.
        SceneObject& icon = spriteChild(s, std::string(kArtifactStems[i]) + "_icon", marker, "artifact_marker", 51, 12);
        icon.setActive(false);
        spawner.artifactIcons[static_cast<std::size_t>(i)] = &icon;
    }
    auto& rocks = s.create("SpawnRocks").addComponent<SpawnRocks>();
    rocks.setRockScreeScript = controller;
    // The links run both ways: the rock spawner has just received the controller, and the
    // controller now receives both spawners. Without a controller the rock spawner's reference
    // stays null.
    if (controller) {
        controller->spawnProjectilesScript = &spawner;
        controller->spawnRocksScript = &rocks;
    }
}

// ---------------------------------------------------------------- results frame

pf::Text& uiText(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, const std::string& content,
                 float size, pf::Color color = pf::Color::white()) {
    // Each text starts with a 340 by 60 rectangle measured in its parent's units. Callers placing
    // text in a scaled parent, or needing a wider line, must resize it afterwards.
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
    // The handler keeps a plain pointer, so the controller has to outlive the button. With a null
    // controller the button is still built and shown, but a click does nothing.
    o.addComponent<pf::Button>().onClick.add([controller, backToUpgrades] {
        if (controller) controller->BackToUpgradesOrKeepMining(backToUpgrades);
    });
    uiText(s, name + "_text", &o, {0, 0}, label, 34);
    return o;
}

void buildResultsFrame(pf::Scene& s, SetRockScreen* controller) {
    SceneObject& canvas = s.create("ResultsCanvas");
    canvas.addComponent<pf::UiCanvas>(30);
    canvas.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Layout is done in 1920 by 1080 units, and this scale makes 1080 of them 10 world units tall.
    // The 1150 by 780 frame therefore comes out at about 10.6 by 7.2 in the world.
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});

    SceneObject& frame = s.create("TimeIsUpFrame", &canvas);
    frame.addComponent<pf::RectArea>(Vec2{1150, 780});
    frame.addComponent<pf::Image>("ui/panel", pf::Color{0.13f, 0.12f, 0.18f, 0.96f});
    auto& anim = frame.addComponent<pf::Animation>();
    anim.playOnEnable = false;
    // The clip grows the frame around its centre from 0.6 of its size: t of 0.5 gives 0.8, and t
    // of 1 gives full size. It does not start when the frame is enabled; the results controller
    // gets the Animation to play it.
    anim.addClip(pf::AnimationClip{"TimeIsUpFrameOpen", 0.25f, false, [](SceneObject& o, float t) {
                                       const float k = 0.6f + 0.4f * t;
                                       o.setLocalScale({k, k, 1});
                                   }});
    anim.defaultClip = "TimeIsUpFrameOpen";

    // The frame's controller stays switched on while the frame itself is hidden.
    SceneObject& frameControl = s.create("TimeIsUpFrameControl");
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
    // A column scales its content by 10, so positions, sizes and font sizes inside it are written
    // at a tenth of their frame values.
    auto column = [&](const char* name) -> SceneObject& {
        SceneObject& c = container(name, &frame);
        c.setLocalScale({10, 10, 0});
        return c;
    };
    r.resourcesGathered_parent = &column("ResourcesGathered_parent");
    r.resourcesCrafted_parent = &column("ResourcesCrafted_parent");
    r.totalResources_parent = &column("TotalResources_parent");
    // Rows inside the columns, in column units (the column's scale turns them into frame units).
    const char* ore[8] = {"chunks_mined",        "chunksMined_Copper", "chunksMined_Silver", "chunksMined_Cobalt",
                          "chunksMined_Uranium", "chunksMined_Ismium", "chunksMined_Iridium", "chunksMined_Painite"};
    // The slots follow the metal order of kMetalArt, though the names differ: the first has no
    // metal suffix, and the third says Silver where the art list says iron.
    const char* crafted[8] = {"goldBar_crafted",        "goldBarsCrafted_Copper", "goldBarsCrafted_Silver",
                              "goldBarsCrafted_Cobalt", "goldBarsCrafted_Uranium", "goldBarsCrafted_Ismium",
                              "goldBarsCrafted_Iridium", "goldBarsCrafted_Painite"};
    const char* owned[8] = {"totalGoldBars",        "totalGoldBars_Copper", "totalGoldBars_Silver",
                            "totalGoldBars_Cobalt", "totalGoldBars_Uranium", "totalGoldBars_Ismium",
                            "totalGoldBars_Iridium", "totalGoldBars_Painite"};
    for (int i = 0; i < 8; ++i) {
        // A step of 4.2 column units is 42 frame units, so the eighth row lies 294 below the
        // first.
        const float y = -4.2f * static_cast<float>(i);
        const auto k = static_cast<std::size_t>(i);
        // Each pass makes one row across the three columns at the same height and stores each text
        // in the same slot of its array, so one index addresses a metal in all three.
        for (auto [texts, parent, names] :
             {std::tuple{&r.chunksMined, r.resourcesGathered_parent, ore},
              std::tuple{&r.barsCrafted, r.resourcesCrafted_parent, crafted},
              std::tuple{&r.barsOwned, r.totalResources_parent, owned}}) {
            pf::Text& t = uiText(s, names[i], parent, {0, y}, "0", 3.2f);
            // The default 340 by 60 would become 3400 by 600 inside the column; 30 by 5 comes out
            // as 300 by 50.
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
    // Both buttons call the same controller method, and the last argument decides the outcome:
    // true goes back to the upgrades, false keeps mining.
    r.upgradeButton = &button(s, "UpgradeButton", &frame, {-200, -320}, "UPGRADE!", controller, true);
    r.keepMiningButton = &button(s, "KeepMiningButton", &frame, {200, -320}, "DELVMOOR!", controller, false);
    // Hidden only once everything is attached. Its controller object is not a child of the frame,
    // so this does not switch it off.
    frame.setActive(false);
    if (controller) {
        controller->timeIsUpFrame = &frame;
        controller->timeIsUpFrameScript = &r;
    }
}

}  // namespace

// Expects the pool to exist already, while its text and projectile parents may be null. Run it
// after the field: the artifact marker, the ore frames and the run controller are looked up by
// name, and whatever is not found is created here or left unlinked.
void buildRunEffects(pf::Scene& s, ObjectPool& pool) {
    buildPopUpTemplates(s, pool);
    buildPopUpFrames(s);
    // Anything under this parent that keeps its local scale appears at a tenth of its size,
    // colliders included. That is why the projectile templates use large values: the plasma ball's
    // radius of 1.2 becomes 0.12.
    if (pool.projectileParent) pool.projectileParent->setLocalScale({0.1f, 0.1f, 1});
    buildBeamTemplate(s, pool);
    buildSplashTemplate(s, pool);
    buildPlazmaBallTemplate(s, pool);
    buildDynamiteTemplate(s, pool);
    // The run controller of the field, when the field was built first.
    SceneObject* controllerObject = s.findAny("SetRockScreen");
    // Null when the object is absent or lacks the component; both builders below accept that.
    SetRockScreen* controller = controllerObject ? controllerObject->getComponent<SetRockScreen>() : nullptr;
    buildSpawners(s, controller);
    buildResultsFrame(s, controller);
}

}  // namespace scene
