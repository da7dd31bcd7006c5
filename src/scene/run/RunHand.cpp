// The hand with its three shapes and cursors, and the pooled pickaxe.
#include <string>
#include <utility>
#include <vector>

#include "game/run/HandCollider.h"
#include "game/run/HandMechanics.h"
#include "game/run/PickaxeMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/RockHits.h"
#include "game/state/ObjectPool.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animation.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

// Assembles two object trees for a run: the pickaxe template, which is handed to the pool, and the
// hand, which is wired into the screen controller. Both hold all their alternative looks from the
// start, with most of them switched off, so a change of model, skin, shape or colour is a matter
// of switching objects on and off. The builders don't depend on each other. What they make is
// reached through raw pointers in ObjectPool, SetRockScreen and HandMechanics, so an object added
// here stays out of reach of those classes until its pointer is set too.
void buildPickaxeTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& pick = s.createTemplate("Pickaxe");
    for (int k = 1; k <= 14; ++k) {
        const std::string name = k == 1 ? "pickaxe_MrRusty" : "pickaxe" + std::to_string(k);
        // The art name follows k even where the object name doesn't: k = 1 gives the object
        // "pickaxe_MrRusty" with the art "pickaxe_1".
        sprite(s, name, &pick, ("pickaxe_" + std::to_string(k)).c_str(), order::kPickaxe, false);
        // Model 14 has no skins, so the loop makes 14 models and 13 pairs of skins, 40 hidden
        // sprites in all.
        if (k < 14) {
            sprite(s, name + "_Skin1", &pick, ("pickaxe_" + std::to_string(k) + "_skin1").c_str(), order::kPickaxe, false);
            sprite(s, name + "_Skin2", &pick, ("pickaxe_" + std::to_string(k) + "_skin2").c_str(), order::kPickaxe, false);
        }
    }
    sprite(s, "hammer", &pick, "hammer", order::kPickaxe, false);
    for (auto [name, x] : {std::pair{"right", 0.25f}, std::pair{"left", -0.25f}}) {
        SceneObject& hit = child(s, name, &pick, false);
        hit.setLayer(run::kPickaxeLayerLeft);
        hit.setLocalPosition({x, -0.15f, 0});
        hit.addComponent<pf::CircleCollider>(0.1f).setTrigger(true);
    }
    auto& swing = pick.addComponent<pf::Animation>();
    // There is one clip for each direction, so enabling the pickaxe must not start a swing by
    // itself.
    swing.playOnEnable = false;
    swing.addClip(pf::AnimationClip{"Swing", 0.25f, false, [](SceneObject& o, float t) {
                                        // The turn goes from 8 at t = 0 to -62 at t = 1; SwingLeft
                                        // mirrors it, from -8 to 62.
                                        o.setLocalRotation(8.0f - 70.0f * t);
                                    }});
    swing.addClip(pf::AnimationClip{"SwingLeft", 0.25f, false, [](SceneObject& o, float t) {
                                        o.setLocalRotation(-8.0f + 70.0f * t);
                                    }});
    pick.addComponent<PickaxeMechanics>();
    pool.pickaxeTemplate = &pick;
}

void buildHand(pf::Scene& s, SetRockScreen& c) {
    SceneObject& hand = child(s, "HandCollider", nullptr);
    c.handCollider = &hand;
    c.circleColl = &child(s, "CircleColl", &hand);
    // Only the circle's holder starts active. The shapes below are created active, so switching a
    // holder is enough to show or hide its shape with everything under it.
    c.squareColl = &child(s, "SquareColl", &hand, false);
    c.hexagonColl = &child(s, "HexagonColl", &hand, false);
    auto shape = [&](SceneObject& holder, const char* name) -> SceneObject& {
        SceneObject& o = child(s, name, &holder);
        o.setLayer(kHandLayer);
        return o;
    };
    SceneObject& circleShape = shape(*c.circleColl, "HandCircle");
    circleShape.addComponent<pf::CircleCollider>(0.3f).setTrigger(true);
    SceneObject& squareShape = shape(*c.squareColl, "HandSquare");
    // A square with sides of 0.56, centred on the hand, so it turns and scales about the pointer's
    // object like the circle.
    squareShape.addComponent<pf::PolygonCollider>(std::vector<Vec2>{{-0.28f, -0.28f}, {0.28f, -0.28f}, {0.28f, 0.28f}, {-0.28f, 0.28f}})
        .setTrigger(true);
    SceneObject& hexShape = shape(*c.hexagonColl, "HandHexagon");
    hexShape.addComponent<pf::PolygonCollider>(std::vector<Vec2>{{0.32f, 0}, {0.16f, 0.28f}, {-0.16f, 0.28f}, {-0.32f, 0},
                                                                 {-0.16f, -0.28f}, {0.16f, -0.28f}})
        .setTrigger(true);
    // The colliders have to be in place before this loop, because it looks each one up by its base
    // type and uses the result without a check.
    for (SceneObject* o : {&circleShape, &squareShape, &hexShape}) {
        auto& body = o->addComponent<pf::RigidBody>();
        body.setType(pf::BodyType::Kinematic);
        // Off between pulses: each pulse gives a new contact with every rock under the hand.
        o->getComponent<pf::Collider>()->setEnabled(false);
        o->addComponent<HandCollider>();
    }
    // The flag is set on the circle alone, whichever shape is showing.
    circleShape.getComponent<HandCollider>()->isMainCollider = true;
    auto& pulse = hand.addComponent<HandMechanics>();
    pulse.mineCollider = circleShape.getComponent<pf::Collider>();
    pulse.squareCollider = squareShape.getComponent<pf::Collider>();
    pulse.hexagonCollider = hexShape.getComponent<pf::Collider>();
    c.handCollider_actualCollider = &circleShape;
    c.squareCollider_actualCollider = &squareShape;
    c.hexagonCollider_actualCollider = &hexShape;
    // The normal and gold versions of a shape share one drawing order, so only one of them should
    // be visible at a time.
    c.circleNormal = &sprite(s, "CircleNormal", &circleShape, "hand_circle", order::kHandShape);
    c.circleGold = &sprite(s, "CircleGold", &circleShape, "hand_circle_gold", order::kHandShape, false);
    c.squareNormal = &sprite(s, "SquareNormal", &squareShape, "hand_square", order::kHandShape);
    c.squareGold = &sprite(s, "SquareGold", &squareShape, "hand_square_gold", order::kHandShape, false);
    c.hexagonNormal = &sprite(s, "HexagonNormal", &hexShape, "hand_hexagon", order::kHandShape);
    c.hexagonGold = &sprite(s, "HexagonGold", &hexShape, "hand_hexagon_gold", order::kHandShape, false);
    // The cursors hang on the hand itself and not on a shape, so they stay when the shape changes.
    // The golden one draws in front, at 61 over 60.
    c.normalCursorHand = &sprite(s, "NormalCursorHand", &hand, "hand_cursor", order::kHandCursor);
    c.goldenHand = &sprite(s, "GoldenHand", &hand, "hand_cursor_gold", order::kGoldenHandCursor, false);
}

}  // namespace scene::runparts
