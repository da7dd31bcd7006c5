#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SpriteArt.h"

namespace pf::sdl {

namespace {
const std::string kDefaultParticle = "particle/dust";
}

Affine worldToPixels(const Camera& camera, int w, int h) {
    float upp = camera.viewHeight() / static_cast<float>(h > 0 ? h : 1);
    Vec3 c = camera.object().worldPosition();
    float k = 1.0f / upp;
    return {k, 0, 0, -k, static_cast<float>(w) * 0.5f - c.x * k, static_cast<float>(h) * 0.5f + c.y * k};
}

Affine screenToPixels(int h) { return {1, 0, 0, -1, 0, static_cast<float>(h)}; }

Affine toAffine(const Placement& p) { return {p.a, p.b, p.c, p.d, p.tx, p.ty}; }

void SceneDrawer::draw(Engine& engine, const ScreenMap& screen) {
    stats_ = {};
    SDL_Renderer* r = painter_->renderer();
    Color bg{0.08f, 0.09f, 0.12f, 1};
    if (Camera* cam = Camera::main()) bg = cam->background;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(clamp01(bg.r) * 255), static_cast<Uint8>(clamp01(bg.g) * 255),
                           static_cast<Uint8>(clamp01(bg.b) * 255), 255);
    SDL_RenderClear(r);
    drawWorld(engine, screen);
    painter_->setTint(Color::white());
    painter_->flush();
}

void SceneDrawer::drawWorld(Engine& engine, const ScreenMap& screen) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Affine w2p = worldToPixels(*cam, screen.screenWidth, screen.screenHeight);
    for (const DrawItem& item : collectDrawList(engine.scene())) drawItem(item, w2p, screen);
}

void SceneDrawer::drawItem(const DrawItem& item, const Affine& w2p, const ScreenMap& screen) {
    if (const SpriteRenderer* s = item.sprite) {
        Vec2 size = SpriteArt::worldSize(s->sprite);
        Affine local = Affine::scale(s->flipX ? -size.x : size.x, s->flipY ? -size.y : size.y);
        drawArt(s->sprite, w2p * toAffine(item.world) * local, s->color, screen);
        ++stats_.sprites;
        return;
    }
    if (const ParticleEffect* p = item.particles) {
        for (const ParticleEffect::Drawn& d : p->drawnParticles()) {
            if (d.color.a <= 0 || d.size <= 0) continue;
            const std::string& id =
                d.frame >= 0 && d.frame < static_cast<int>(p->sprites.size()) && !p->sprites[static_cast<std::size_t>(d.frame)].empty()
                    ? p->sprites[static_cast<std::size_t>(d.frame)]
                    : kDefaultParticle;
            Affine a = w2p * Affine::translate(d.world.x, d.world.y) * Affine::scale(d.size, d.size);
            drawArt(id, a, d.color, screen);
            ++stats_.particles;
        }
    }
}

void SceneDrawer::drawArt(const std::string& id, const Affine& a, Color tint, const ScreenMap& screen) {
    // Skip what lies wholly off screen (with a margin for glows that spill out of their box).
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{-0.6f, -0.6f}, Vec2{0.6f, -0.6f}, Vec2{0.6f, 0.6f}, Vec2{-0.6f, 0.6f}}) {
        Vec2 q = a.apply(corner);
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(screen.screenWidth) ||
        minY > static_cast<float>(screen.screenHeight) || maxX - minX < 0.25f) {
        ++stats_.culled;
        return;
    }
    float w = std::sqrt(a.a * a.a + a.c * a.c), h = std::sqrt(a.b * a.b + a.d * a.d);
    if (std::max(w, h) <= SpriteCache::kMaxCachedPixels) {
        if (const SpriteCache::Entry* e = cache_.get(id, w, h)) {
            drawCached(*e, a, tint);
            ++stats_.cached;
            return;
        }
    }
    painter_->setTransform(a);
    painter_->setTint(tint);
    SpriteArt::draw(*painter_, id);
}

void SceneDrawer::drawCached(const SpriteCache::Entry& e, const Affine& a, Color tint) {
    if (std::fabs(a.b) < 1e-4f && std::fabs(a.c) < 1e-4f) {
        // Unrotated: a plain (scaled) copy, the renderer's fastest path.
        painter_->flush();
        Vec2 p0 = a.apply(e.artMin), p1 = a.apply(e.artMax);
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        int flip = (a.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (a.d > 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(e.texture, static_cast<Uint8>(clamp01(tint.r) * 255.0f + 0.5f),
                               static_cast<Uint8>(clamp01(tint.g) * 255.0f + 0.5f),
                               static_cast<Uint8>(clamp01(tint.b) * 255.0f + 0.5f));
        SDL_SetTextureAlphaMod(e.texture, static_cast<Uint8>(clamp01(tint.a) * 255.0f + 0.5f));
        SDL_RenderCopyExF(painter_->renderer(), e.texture, &e.source, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const Vec2 corners[4] = {e.artMin, {e.artMax.x, e.artMin.y}, e.artMax, {e.artMin.x, e.artMax.y}};
    painter_->setTransform(a);
    painter_->setTint(Color::white());
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    painter_->texturedQuad(e.texture, corners, tint);
}

}  // namespace pf::sdl
