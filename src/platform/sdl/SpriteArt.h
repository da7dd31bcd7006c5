#pragma once
// The drawer's side of the art: draws a registered recipe (platform/render/
// ArtRegistry.h) by sprite id with the painter, or the fallback for an id that
// nothing registered: a grey rounded square with a cross. The recipes are the
// game's (src/scene/art); the caller maps the unit box -0.5..0.5 (y up) onto
// the sprite's place (world size x transform for scene sprites, the rectangle
// for interface images).
#include <span>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/ArtRegistry.h"

namespace pf::sdl {

class Painter;

using ArtBox = pf::ArtBox;
using SpriteArtEntry = pf::ArtEntry;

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
};

}  // namespace pf::sdl
