#pragma once
// Draws one frame of the scene: the camera's background, the scene sprites
// through the main camera, the interface on top, then the cursor.
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Painter.h"

namespace pf {
class Engine;
class Camera;
}

namespace pf::sdl {

/// World units to renderer pixels (top-left origin) for a camera and screen size.
Affine worldToPixels(const Camera& camera, int screenWidth, int screenHeight);
/// Game screen pixels (bottom-left origin) to renderer pixels.
Affine screenToPixels(int screenHeight);

class SceneDrawer {
public:
    explicit SceneDrawer(Painter& painter) : painter_(&painter) {}
    void draw(Engine& engine, const ScreenMap& screen);

private:
    Painter* painter_;
};

}  // namespace pf::sdl
