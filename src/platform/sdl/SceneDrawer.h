#pragma once
// Draws one frame of the scene: the camera's background, the scene's sprites
// and particles through the main camera in draw order, the interface on top,
// then the cursor.
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteCache.h"

namespace pf {
class Engine;
class Camera;
struct DrawItem;
}

namespace pf::sdl {

/// World units to renderer pixels (top-left origin) for a camera and screen size.
Affine worldToPixels(const Camera& camera, int screenWidth, int screenHeight);
/// Game screen pixels (bottom-left origin) to renderer pixels.
Affine screenToPixels(int screenHeight);
/// A 2D placement as an affine map (depth dropped).
Affine toAffine(const Placement& p);

struct DrawStats {
    int sprites = 0;
    int particles = 0;
    int culled = 0;
    int cached = 0;  ///< drawn from a cached texture
};

class SceneDrawer {
public:
    explicit SceneDrawer(Painter& painter) : painter_(&painter), cache_(painter.renderer()) {}
    void draw(Engine& engine, const ScreenMap& screen);
    const DrawStats& lastStats() const { return stats_; }

private:
    void drawWorld(Engine& engine, const ScreenMap& screen);
    void drawItem(const DrawItem& item, const Affine& w2p, const ScreenMap& screen);
    /// Draws a sprite's unit box under `artToPixels` unless it is off screen.
    void drawArt(const std::string& id, const Affine& artToPixels, Color tint, const ScreenMap& screen);

    void drawCached(const SpriteCache::Entry& e, const Affine& artToPixels, Color tint);

    Painter* painter_;
    SpriteCache cache_;
    DrawStats stats_;
};

}  // namespace pf::sdl
