// The artifacts screen: the fourteen artifacts, their slots, shadows and marks.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the artifacts screen ----

void drawArtifact(pf::ArtCanvas& p, const ArtBox& b) {
    // One small emblem per artifact, in artifact order.
    const Color bone{0.93f, 0.9f, 0.8f, 1};
    const Color dark{0.2f, 0.16f, 0.14f, 1};
    // Shapes are laid down back to front, so within a case the order of calls matters: details
    // come after the body they sit on. Coordinates are in a box from -0.5 to 0.5 with y pointing
    // up.
    switch (b.variant) {
    case 0: {  // ox horn
        Vec2 horn[4] = {{-0.35f, -0.3f}, {-0.15f, -0.35f}, {0.35f, 0.35f}, {0.2f, 0.3f}};
        p.polygon(horn, bone);
        p.line({-0.3f, -0.3f}, {-0.12f, -0.1f}, 0.1f, shade(kWood, 0.8f));
        break;
    }
    case 1:  // ancient device: a cog
        p.circle({0, 0}, 0.36f, {0.55f, 0.6f, 0.5f, 1});
        // The step of 0.785 radians is about an eighth of a turn, so the eight spokes come out
        // nearly 45 degrees apart. They start at the centre and share the disc's colour, so they
        // merge with it and just the ends beyond 0.36 show as teeth. The pale hub must follow, or
        // the spokes would cross it.
        for (int i = 0; i < 8; ++i) {
            const float a = 0.785f * static_cast<float>(i);
            p.line({0, 0}, {0.44f * std::cos(a), 0.44f * std::sin(a)}, 0.12f, {0.55f, 0.6f, 0.5f, 1});
        }
        p.circle({0, 0}, 0.14f, {0.3f, 0.9f, 0.8f, 1});
        break;
    case 2:  // fossilized bone
        p.line({-0.28f, -0.28f}, {0.28f, 0.28f}, 0.14f, bone);
        // Two knobs at either end of the shaft, the second pair being the first one mirrored
        // through the centre.
        for (Vec2 c : {Vec2{-0.32f, -0.22f}, Vec2{-0.22f, -0.32f}, Vec2{0.32f, 0.22f}, Vec2{0.22f, 0.32f}})
            p.circle(c, 0.1f, bone);
        break;
    case 3:  // meteorite ore
        p.glow({0, 0}, 0.45f, {1, 0.5f, 0.2f, 0.6f}, {1, 0.3f, 0.1f, 0});
        p.circle({0, 0}, 0.28f, {0.35f, 0.3f, 0.35f, 1});
        p.circle({0.08f, 0.08f}, 0.08f, {1, 0.6f, 0.25f, 1});
        break;
    case 4:  // magic book
        p.roundedRect({-0.32f, -0.38f}, {0.32f, 0.38f}, 0.05f, {0.45f, 0.2f, 0.6f, 1});
        p.rect({-0.32f, -0.38f}, {-0.22f, 0.38f}, {0.3f, 0.12f, 0.4f, 1});
        p.circle({0.05f, 0}, 0.12f, kGoldTrim);
        break;
    case 5:  // sack of gold
        p.ellipse({0, -0.1f}, 0.34f, 0.3f, {0.62f, 0.48f, 0.3f, 1});
        p.rect({-0.1f, 0.15f}, {0.1f, 0.28f}, {0.55f, 0.42f, 0.26f, 1});
        p.circle({0, 0.32f}, 0.08f, kGoldTrim);
        p.circle({0, -0.1f}, 0.12f, kGoldTrim);
        break;
    case 6:  // gold ring
        p.ring({0, -0.05f}, 0.3f, 0.09f, kGoldTrim);
        p.circle({0, 0.28f}, 0.1f, {0.9f, 0.95f, 1, 1});
        break;
    case 7:  // royal ring
        p.ring({0, -0.05f}, 0.3f, 0.09f, {0.65f, 0.4f, 0.85f, 1});
        p.circle({0, 0.28f}, 0.11f, {0.85f, 0.2f, 0.6f, 1});
        break;
    case 8:  // ancient dice
        p.roundedRect({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.08f, bone);
        for (Vec2 c : {Vec2{-0.15f, 0.15f}, Vec2{0, 0}, Vec2{0.15f, -0.15f}}) p.circle(c, 0.06f, dark);
        break;
    case 9: {  // holy cheese
        Vec2 wedge[3] = {{-0.38f, -0.25f}, {0.38f, -0.25f}, {-0.1f, 0.3f}};
        p.polygon(wedge, {1, 0.85f, 0.3f, 1});
        p.circle({-0.05f, -0.08f}, 0.06f, {0.85f, 0.65f, 0.15f, 1});
        p.ring({-0.1f, 0.36f}, 0.12f, 0.03f, kGoldTrim);
        break;
    }
    case 10:  // wolf claw
        for (int i = 0; i < 3; ++i) {
            // The claws stand at x = -0.2, 0 and 0.2. Each tip is 0.1 to the right of its claw's
            // middle, which makes all three lean the same way.
            const float x = -0.2f + 0.2f * static_cast<float>(i);
            Vec2 claw[3] = {{x - 0.07f, -0.3f}, {x + 0.07f, -0.3f}, {x + 0.1f, 0.35f}};
            p.polygon(claw, bone);
        }
        break;
    case 11:  // warrior's axe
        p.line({-0.3f, -0.38f}, {0.2f, 0.32f}, 0.08f, kWood);
        // The blade spans 2.8 radians, about 160 degrees. Its middle lies near 0.8 radians, so it
        // faces up and to the right, roughly along the handle.
        p.pie({0.12f, 0.22f}, 0.26f, -0.6f, 2.2f, {0.75f, 0.75f, 0.8f, 1});
        break;
    case 12:  // runestone
        p.roundedRect({-0.28f, -0.38f}, {0.28f, 0.36f}, 0.14f, {0.45f, 0.47f, 0.5f, 1});
        p.line({0, -0.22f}, {0, 0.2f}, 0.06f, {0.4f, 0.8f, 1, 1});
        p.line({0, 0.05f}, {0.14f, 0.18f}, 0.06f, {0.4f, 0.8f, 1, 1});
        break;
    // Artifact 13 lands here, and so does any variant outside 0 to 12, so a bad number still draws
    // a skull instead of nothing.
    default:  // warrior's skull
        p.circle({0, 0.05f}, 0.3f, bone);
        p.rect({-0.14f, -0.32f}, {0.14f, -0.15f}, bone);
        p.circle({-0.11f, 0.05f}, 0.08f, dark);
        p.circle({0.11f, 0.05f}, 0.08f, dark);
        break;
    }
}

void drawArtifactSlot(pf::ArtCanvas& p, const ArtBox&) {
    p.roundedRect({-0.48f, -0.48f}, {0.48f, 0.48f}, 0.1f, {0.3f, 0.25f, 0.18f, 1});
    // The inner plate leaves a rim 0.06 wide. Its colour is repeated in drawArtifactUnknown, which
    // uses it to rub out part of a ring, so the two must change together.
    p.roundedRect({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.08f, {0.12f, 0.1f, 0.09f, 1});
}

void drawArtifactShadow(pf::ArtCanvas& p, const ArtBox&) {
    // Both ends of the glow use the same gold and differ just in alpha, so it fades out without
    // drifting towards another colour.
    p.glow({0, 0}, 0.5f, alpha(kGoldTrim, 0.55f), alpha(kGoldTrim, 0));
}

void drawArtifactUnknown(pf::ArtCanvas& p, const ArtBox&) {
    // A question mark drawn from strokes: not found yet.
    const Color c{0.35f, 0.32f, 0.3f, 1};
    p.ring({0, 0.14f}, 0.18f, 0.07f, c);
    // This patch has the inner colour of drawArtifactSlot and hides the lower left of the ring,
    // which opens the ring into the hook of the question mark. On any other background the patch
    // would show.
    p.rect({-0.22f, -0.02f}, {0.0f, 0.16f}, {0.12f, 0.1f, 0.09f, 1});
    p.line({0.0f, -0.04f}, {0.0f, -0.16f}, 0.07f, c);
    p.circle({0, -0.3f}, 0.05f, c);
}

void drawArtifactExcl(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.9f, 0.2f, 0.15f, 1});
    // The bar ends at y = -0.05 and the dot's top is at -0.24 + 0.07 = -0.17, which keeps a gap
    // between them.
    p.line({0, -0.05f}, {0, 0.28f}, 0.12f, Color::white());
    p.circle({0, -0.24f}, 0.07f, Color::white());
}

}  // namespace art
