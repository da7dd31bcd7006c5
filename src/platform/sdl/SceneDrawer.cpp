#include "platform/sdl/SceneDrawer.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace pf::sdl {

Affine worldToPixels(const Camera& camera, int w, int h) {
    float upp = camera.viewHeight() / static_cast<float>(h > 0 ? h : 1);
    Vec3 c = camera.object().worldPosition();
    float k = 1.0f / upp;
    return {k, 0, 0, -k, static_cast<float>(w) * 0.5f - c.x * k, static_cast<float>(h) * 0.5f + c.y * k};
}

Affine screenToPixels(int h) { return {1, 0, 0, -1, 0, static_cast<float>(h)}; }

void SceneDrawer::draw(Engine& engine, const ScreenMap& screen) {
    (void)engine;
    SDL_Renderer* r = painter_->renderer();
    Color bg{0.08f, 0.09f, 0.12f, 1};
    if (Camera* cam = Camera::main()) bg = cam->background;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(clamp01(bg.r) * 255), static_cast<Uint8>(clamp01(bg.g) * 255),
                           static_cast<Uint8>(clamp01(bg.b) * 255), 255);
    SDL_RenderClear(r);
    (void)screen;
    painter_->flush();
}

}  // namespace pf::sdl
