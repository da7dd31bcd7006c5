#pragma once
// The game's placeholder art: one table from sprite id to a drawing recipe made
// of painter shapes. Every recipe draws into the unit box -0.5..0.5 (y up);
// the caller maps that box onto the sprite's place (world size x transform for
// scene sprites, the rectangle for interface images).
//
// Ids (metal is one of gold copper iron cobalt uranium ismium iridium painite):
//   tile/grass1 tile/grass2                      isometric ground tiles
//   rock/plain rock/plain/broken                 the plain rock body
//   rock/<metal>/full  rock/<metal>/chunk  rock/<metal>/broken
//   chest chest/open chest/golden chest/golden/open
//   pickaxe/1 .. pickaxe/14  hammer
//   beam dynamite plasmaBall explosion
//   flower/1 .. flower/4  campfire
//   ore/<metal> icon/<metal>                     ore pop-up and bar icon
//   ui/white ui/circle ui/frame ui/panel ui/button ui/buttonSelected ui/tooltip ui/bar
//   transition/circle
//   particle/spark particle/dust particle/star
//   cursor/arrow cursor/hand
//   hub/backdrop hub/overlay hub/startBackdrop hub/mark title/emblem  the hub and start screen
//   ui/close ui/check icon/gear icon/stats icon/speaker icon/music
//   link/video link/community link/store                 the settings frame
// and the run field's own names (sized for its layout):
//   tile_grass rock_plain rock_plain_broken rock_full_<metal> rock_chunk_<metal>
//   rock_broken_<metal> chest_open golden_chest golden_chest_open rock_shard
//   big_rock_full big_rock_broken_1 big_rock_broken_2
//   circle_shot artifact_marker transition_circle background_dark
//   hand_circle hand_square hand_hexagon (each also with _gold)
//   hand_cursor hand_cursor_gold flower_1 .. flower_4 banner_frame
//   potion_worth potion_pickaxe potion_xp potion_double
// Anything else draws the fallback: a grey rounded square with a cross.
#include <span>
#include <string>
#include <string_view>

#include "game/state/Metals.h"
#include "platform/Math.h"

namespace pf::sdl {

class Painter;

/// Where a recipe draws: the unit box for ordinary art; for stretchable
/// interface art the actual rectangle, with the size of a pixel in its units.
struct ArtBox {
    Vec2 min{-0.5f, -0.5f};
    Vec2 max{0.5f, 0.5f};
    float pixel = 0.01f;
    int variant = 0;
};

struct SpriteArtEntry {
    std::string id;
    /// Size in world units when shown by a scene sprite at scale 1.
    Vec2 worldSize{1, 1};
    void (*draw)(Painter&, const ArtBox&) = nullptr;
    int variant = 0;
    /// True for art that stretches to any rectangle (frames, buttons): corners
    /// keep their size in pixels instead of the whole shape being scaled.
    bool stretchable = false;
};

class SpriteArt {
public:
    static std::span<const SpriteArtEntry> entries();
    /// The entry for an id, or nullptr.
    static const SpriteArtEntry* find(std::string_view id);
    /// Size of a sprite in world units (1 x 1 for unknown ids).
    static Vec2 worldSize(std::string_view id);
    /// Draws the sprite into the unit box under the painter's transform.
    static void draw(Painter& painter, std::string_view id);
    /// Draws into a rectangle given in the painter's art units; stretchable art
    /// keeps its corners `pixel` units per pixel, other art fills the box.
    static void drawInBox(Painter& painter, std::string_view id, Vec2 min, Vec2 max, float pixel);
    static void drawFallback(Painter& painter);
    /// Colour of a metal by its index 0..7 in the order listed above.
    static Color metalColor(int metal);
    static constexpr int kMetalCount = ::kMetalCount;
    static const char* metalName(int metal);
};

}  // namespace pf::sdl
