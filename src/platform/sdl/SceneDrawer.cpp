#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/text/FontChain.h"
#include "platform/text/Text.h"
#include "platform/text/TextAnimation.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiModule.h"

namespace pf::sdl {

namespace {
const std::string kDefaultParticle = "particle/dust";
const std::string kPlainRect = "ui/white";

bool axisAligned(const Affine& a) { return std::fabs(a.b) < 1e-4f && std::fabs(a.c) < 1e-4f; }

// Small text is rasterised at its exact size, so it stays crisp; large text in
// steps of about 6 %, so text that grows or shrinks in an animation reuses a
// few rasterisations instead of making one per frame.
int rasterSize(float pixels) {
    int exact = std::max(1, static_cast<int>(std::lround(pixels)));
    if (exact <= 24) return exact;
    return SpriteCache::sizeStep(pixels) > 0 ? static_cast<int>(std::lround(SpriteCache::stepPixels(SpriteCache::sizeStep(pixels)))) : exact;
}
}  // namespace

Affine worldToPixels(const Camera& camera, int w, int h) {
    float upp = camera.viewHeight() / static_cast<float>(h > 0 ? h : 1);
    Vec3 c = camera.object().worldPosition();
    float k = 1.0f / upp;
    return {k, 0, 0, -k, static_cast<float>(w) * 0.5f - c.x * k, static_cast<float>(h) * 0.5f + c.y * k};
}

Affine toAffine(const Placement& p) { return {p.a, p.b, p.c, p.d, p.tx, p.ty}; }

SceneDrawer::SceneDrawer(Painter& painter)
    : painter_(&painter),
      cache_(painter.renderer(), painter.drawsPixels() ? Atlas::Mode::Pixels : Atlas::Mode::Texture),
      text_(painter.renderer(), painter.drawsPixels() ? Atlas::Mode::Pixels : Atlas::Mode::Texture) {
    // Quads already queued must go out before an atlas page is drawn over.
    cache_.atlas().setBeforeReuse([p = painter_] { p->flush(); });
    cache_.largeAtlas().setBeforeReuse([p = painter_] { p->flush(); });
    text_.atlas().setBeforeReuse([p = painter_] { p->flush(); });
    if (!painter.drawsPixels()) painter.setWhite(cache_.atlas().white());
    // A picture must fit a texture of the renderer; larger art is drawn as shapes.
    maxPicturePixels_ = SpriteCache::kMaxCachedPixels;
    SDL_RendererInfo info{};
    if (!painter.drawsPixels() && SDL_GetRendererInfo(painter.renderer(), &info) == 0) {
        const int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : 4096,
                                  info.max_texture_height > 0 ? info.max_texture_height : 4096);
        maxPicturePixels_ = std::min(maxPicturePixels_, static_cast<float>(most) / (1 + 2 * SpriteCache::kMargin) - 2);
    }
}

void SceneDrawer::draw(Engine& engine, const ScreenMap& screen) {
    // A renderer with a logical size scales what it is given to its output.
    // The frame is planned in the output's own pixels instead, so pictures are
    // made at the size they are shown and none is resized every frame.
    SDL_Renderer* renderer = painter_->renderer();
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const bool scaled = scaleX != 1 || scaleY != 1;
    if (scaled) SDL_RenderSetScale(renderer, 1, 1);  // the viewport stays where it is, in pixels
    layoutToOutput_ = Affine::scale(scaleX, scaleY);
    ScreenMap output = screen;
    output.screenWidth = static_cast<int>(std::lround(static_cast<float>(screen.screenWidth) * scaleX));
    output.screenHeight = static_cast<int>(std::lround(static_cast<float>(screen.screenHeight) * scaleY));
    cache_.setPixelScale(0.5f * (scaleX + scaleY));
    drawFrame(engine, screen, output);
    if (scaled) SDL_RenderSetScale(renderer, scaleX, scaleY);
}

void SceneDrawer::drawFrame(Engine& engine, const ScreenMap& layout, const ScreenMap& output) {
    stats_ = {};
    const long long callsBefore = painter_->drawCalls();
    const long long blitsBefore = painter_->pixelBlits(), resizedBefore = painter_->resizedBlits();
    const std::size_t madeBefore = cache_.made() + text_.made();
    unscaledTime_ = static_cast<float>(engine.clock().unscaledTime);
    painter_->beginFrame();
    cache_.beginFrame();
    auto generations = [this] {
        return cache_.atlas().generation() + cache_.largeAtlas().generation() + text_.atlas().generation();
    };
    const long long before = generations();
    plan(engine, layout, output);
    if (generations() != before) {
        // An atlas started over while the frame was planned: what was looked
        // up before that is gone. Once more, now that there is room.
        stats_ = {};
        plan(engine, layout, output);
    }
    Camera* cam = Camera::main();
    Color bg = cam ? cam->background : Color{0.08f, 0.09f, 0.12f, 1};
    bg.a = 1;
    // Whatever an opaque picture over the whole output hides is not drawn,
    // the background included when the output has no bars around the screen.
    const std::size_t first = firstShown();
    for (std::size_t i = 0; i < first; ++i)
        if (commands_[i].kind != Command::Kind::Clip && commands_[i].kind != Command::Kind::Unclip) ++stats_.hidden;
    const bool clears = first == 0 || !viewportIsWholeOutput();
    if (painter_->drawsPixels()) {
        paintFromSnapshot(first, clears, bg);
    } else {
        if (clears) painter_->clear(bg);
        paint(first, commands_.size());
    }
    painter_->flush();
    stats_.drawCalls = static_cast<int>(painter_->drawCalls() - callsBefore);
    stats_.pixelBlits = static_cast<int>(painter_->pixelBlits() - blitsBefore);
    stats_.resizedBlits = static_cast<int>(painter_->resizedBlits() - resizedBefore);
    stats_.picturesMade = static_cast<int>(cache_.made() + text_.made() - madeBefore);
    text_.endFrame();
}

void SceneDrawer::plan(Engine& engine, const ScreenMap& layout, const ScreenMap& output) {
    commands_.clear();
    clipping_ = masked_ = false;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Affine w2p = layoutToOutput_ * worldToPixels(*cam, layout.screenWidth, layout.screenHeight);
    if (engine.started()) {
        for (const DrawItem& item : DrawRegistry::of(engine).collect()) drawItem(item, w2p, output);
    } else {
        for (const DrawItem& item : collectDrawListByWalking(engine.scene())) drawItem(item, w2p, output);
    }
    if (UiModule* ui = engine.module<UiModule>()) {
        masked_ = false;
        clipping_ = false;
        for (const UiDrawItem& item : ui->drawList()) {
            setMask(item, w2p);
            if (item.image) drawImage(*item.image, *item.object, w2p, output);
            else if (item.text) drawText(*item.text, *item.object, w2p, output);
        }
        if (masked_) pushClip(nullptr);
        masked_ = false;
    }
    resolvePictures(output);
}

void SceneDrawer::resolvePictures(const ScreenMap& screen) {
    // Which commands draw under a clip (what they cover is then only part of the output).
    clippedAt_.assign(commands_.size(), false);
    bool clipped = false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) clipped = true;
        else if (c.kind == Command::Kind::Unclip) clipped = false;
        clippedAt_[i] = clipped;
    }
    // From the top down, so a picture under one that covers the output is
    // never made: the first frame of a screen under a cover costs only the cover.
    bool hidden = false;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        Command& c = commands_[i];
        if (c.kind == Command::Kind::Picture && c.pending) {
            c.pending = false;
            if (hidden) continue;  // stays without an image: drawn as nothing
            const Affine& a = c.art;
            const Color tint = c.tint;
            // A stand-in for changing large art may serve for good where its edges are off the output.
            auto hidesEdges = [&](const SpriteCache::Entry& e) {
                return tint.a >= 1 && e.hasOpaque() && coversOutput(e.opaqueMin, e.opaqueMax, a, screen);
            };
            if (const SpriteCache::Entry* e = cache_.get(*c.id, c.size.x, c.size.y, hidesEdges)) {
                placePicture(c, e->image, e->artMin, e->artMax);
                c.covers = tint.a >= 1 && axisAligned(a) &&
                           ((e->hasOpaque() && coversOutput(e->opaqueMin, e->opaqueMax, a, screen)) ||
                            opaqueOverOutput(c, screen));
                ++stats_.cached;
            }
        }
        if (c.covers && !clippedAt_[i]) hidden = true;
    }
}

bool SceneDrawer::opaqueOverOutput(const Command& c, const ScreenMap& screen) const {
    // Rows of the picture's opaque runs (known for pictures in memory) over
    // the whole output: round art covers it too (a disc larger than the screen).
    const PictureSpans* spans = c.image.spans;
    if (!spans || spans->rows() != c.image.rect.h) return false;
    const float w = static_cast<float>(c.image.rect.w), h = static_cast<float>(c.image.rect.h);
    const float dw = c.tr.x - c.tl.x, dh = c.bl.y - c.tl.y;
    if (std::fabs(c.tr.y - c.tl.y) > 0.01f || std::fabs(c.bl.x - c.tl.x) > 0.01f || std::fabs(dw) < 1 || std::fabs(dh) < 1)
        return false;
    // Output pixels (with a spare pixel or two for filtering) in picture pixels.
    constexpr float kSpare = 2;
    auto toPicture = [](float p, float origin, float d, float size) { return (p - origin) / d * size; };
    float u0 = toPicture(-kSpare, c.tl.x, dw, w), u1 = toPicture(static_cast<float>(screen.screenWidth) + kSpare, c.tl.x, dw, w);
    float v0 = toPicture(-kSpare, c.tl.y, dh, h), v1 = toPicture(static_cast<float>(screen.screenHeight) + kSpare, c.tl.y, dh, h);
    if (u0 > u1) std::swap(u0, u1);
    if (v0 > v1) std::swap(v0, v1);
    const int x0 = static_cast<int>(std::floor(u0)) - 1, x1 = static_cast<int>(std::ceil(u1)) + 1;
    const int y0 = static_cast<int>(std::floor(v0)) - 1, y1 = static_cast<int>(std::ceil(v1)) + 1;
    if (x0 < 0 || y0 < 0 || x1 > c.image.rect.w || y1 > c.image.rect.h) return false;
    for (int y = y0; y < y1; ++y) {
        bool row = false;
        for (std::uint32_t k = spans->rowStart[static_cast<std::size_t>(y)]; k < spans->rowStart[static_cast<std::size_t>(y) + 1]; ++k) {
            const PictureSpans::Run& r = spans->runs[k];
            if (r.opaque && r.x0 <= x0 && r.x1 >= x1) {
                row = true;
                break;
            }
        }
        if (!row) return false;
    }
    return true;
}

void SceneDrawer::pushClip(const SDL_Rect* clip) {
    if (clip) {
        Command c(Command::Kind::Clip);
        c.clip = *clip;
        commands_.push_back(c);
        clipNow_ = *clip;
    } else {
        commands_.emplace_back(Command::Kind::Unclip);
    }
    clipping_ = clip != nullptr;
}

void SceneDrawer::setMask(const UiDrawItem& item, const Affine& w2p) {
    if (!item.clipped) {
        if (masked_) pushClip(nullptr);
        masked_ = false;
        return;
    }
    const Vec2 p0 = w2p.apply(item.clipMin), p1 = w2p.apply(item.clipMax);
    const int x0 = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
    const int y0 = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
    const int x1 = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
    const int y1 = static_cast<int>(std::lround(std::max(p0.y, p1.y)));
    const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (masked_ && SDL_RectEquals(&clip, &mask_)) return;
    mask_ = clip;
    masked_ = true;
    pushClip(&clip);
}

std::size_t SceneDrawer::firstShown() const {
    std::size_t first = 0;
    bool clipped = false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) clipped = true;
        else if (c.kind == Command::Kind::Unclip) clipped = false;
        else if (c.covers && !clipped) first = i;
    }
    return first;
}

bool SceneDrawer::Key::operator==(const Key& o) const {
    return pixels == o.pixels && SDL_RectEquals(&rect, &o.rect) && tl.x == o.tl.x && tl.y == o.tl.y && tr.x == o.tr.x &&
           tr.y == o.tr.y && bl.x == o.bl.x && bl.y == o.bl.y && fill.x == o.fill.x && fill.y == o.fill.y &&
           fill.w == o.fill.w && fill.h == o.fill.h && tint == o.tint;
}

void SceneDrawer::paintFromSnapshot(std::size_t first, bool clears, Color background) {
    // The frame's opening run of pictures and rectangles (the ground of the
    // field, a backdrop), described exactly, the background first.
    keys_.clear();
    Key opening;
    opening.tint = clears ? background : Color{0, 0, 0, 0};
    keys_.push_back(opening);
    std::size_t end = first;
    double area = 0;
    areas_.assign(1, 0.0);  // the area drawn up to each key
    for (; end < commands_.size(); ++end) {
        const Command& c = commands_[end];
        Key k;
        if (c.kind == Command::Kind::Picture) {
            k.pixels = c.image.pixels;
            k.rect = c.image.rect;
            k.tl = c.tl;
            k.tr = c.tr;
            k.bl = c.bl;
            area += static_cast<double>(c.image.rect.w) * c.image.rect.h;
        } else if (c.kind == Command::Kind::Fill) {
            k.fill = c.rect;
            area += static_cast<double>(c.rect.w) * c.rect.h;
        } else {
            break;
        }
        k.tint = c.tint;
        keys_.push_back(k);
        areas_.push_back(area);
    }
    std::size_t same = 0;
    while (same < keys_.size() && same < lastKeys_.size() && keys_[same] == lastKeys_[same]) ++same;
    const long long generations =
        cache_.atlas().generation() + cache_.largeAtlas().generation() + text_.atlas().generation();
    const bool fits = snapshotLength_ > 0 && same >= snapshotLength_ && generations == snapshotGenerations_ &&
                      painter_->restoreOutput(snapshot_);
    std::size_t from = first;
    if (fits) {
        from = first + snapshotLength_ - 1;
        ++stats_.restored;
    } else {
        snapshotLength_ = 0;
        if (clears) painter_->clear(background);
    }
    // An opening that stayed the same over the last frames and would blend
    // at least half the output's pixels is kept (a copy costs about as much
    // as clearing the output), so the frames after it start
    // from a copy of it instead of drawing it again. (Only what stood
    // still for a while: the things on top come and go.)
    sameHistory_[historyAt_++ % sameHistory_.size()] = same;
    std::size_t stable = same;
    for (std::size_t h : sameHistory_) stable = std::min(stable, h);
    const double outputArea = static_cast<double>(painter_->outputPixels());
    if (stable >= 2 && (snapshotLength_ == 0 || stable > snapshotLength_ + 16) && areas_[stable - 1] > 0.5 * outputArea) {
        const std::size_t upTo = first + stable - 1;
        paint(from, upTo);
        if (painter_->saveOutput(snapshot_)) {
            snapshotLength_ = stable;
            snapshotGenerations_ = generations;
        }
        from = upTo;
    }
    paint(from, commands_.size());
    std::swap(keys_, lastKeys_);
}

void SceneDrawer::paint(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Command::Kind::Picture: painter_->image(c.image, c.tl, c.tr, c.bl, c.tint); break;
            case Command::Kind::Fill: painter_->fillRect(c.rect, c.tint); break;
            case Command::Kind::Clip: painter_->setClip(&c.clip); break;
            case Command::Kind::Unclip: painter_->setClip(nullptr); break;
            case Command::Kind::Art: {
                // Art too large for the atlas, drawn as shapes.
                painter_->setTint(c.tint);
                const SpriteArtEntry* entry = SpriteArt::find(*c.id);
                const Affine& a = c.art;
                if (entry && entry->stretchable && axisAligned(a)) {
                    // Big interface art straight in pixels, so its corners keep their size.
                    painter_->setTransform({1, 0, 0, -1, 0, 0});
                    Vec2 p0 = a.apply({-0.5f, -0.5f}), p1 = a.apply({0.5f, 0.5f});
                    SpriteArt::drawInBox(*painter_, *c.id, {std::min(p0.x, p1.x), -std::max(p0.y, p1.y)},
                                         {std::max(p0.x, p1.x), -std::min(p0.y, p1.y)}, cache_.pixelScale());
                } else {
                    painter_->setTransform(a);
                    SpriteArt::draw(*painter_, *c.id);
                }
                painter_->setTint(Color::white());
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- sprites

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
            bool known = d.frame >= 0 && d.frame < static_cast<int>(p->sprites.size()) &&
                         !p->sprites[static_cast<std::size_t>(d.frame)].empty();
            const std::string& id = known ? p->sprites[static_cast<std::size_t>(d.frame)] : kDefaultParticle;
            drawArt(id, w2p * Affine::translate(d.world.x, d.world.y) * Affine::scale(d.size, d.size), d.color,
                    screen);
            ++stats_.particles;
        }
    }
}

void SceneDrawer::drawArt(const std::string& id, const Affine& a, Color tint, const ScreenMap& screen) {
    // Skip what lies wholly off screen. Art may spill out of its unit box by
    // the cache's margin (glows, shadows), and no further: a picture that
    // shows even one pixel of that spill is drawn.
    constexpr float kReach = 0.5f + SpriteCache::kMargin;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{-kReach, -kReach}, Vec2{kReach, -kReach}, Vec2{kReach, kReach}, Vec2{-kReach, kReach}}) {
        Vec2 q = a.apply(corner);
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    if (maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(screen.screenWidth) ||
        minY >= static_cast<float>(screen.screenHeight) || maxX - minX < 0.25f || maxY - minY < 0.25f) {
        ++stats_.culled;
        return;
    }
    if (id == kPlainRect && axisAligned(a)) {
        // Plain rectangles (most of the interface) get exact, hard edges.
        Vec2 p0 = a.apply({-0.5f, -0.5f}), p1 = a.apply({0.5f, 0.5f});
        Command c(Command::Kind::Fill);
        c.rect = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (clipping_) {
            // Cut here rather than by the renderer's clip: a software renderer
            // that stretches a texel of white over the rectangle loses a
            // narrow clipped part of it altogether.
            const float x0 = std::max(c.rect.x, static_cast<float>(clipNow_.x));
            const float y0 = std::max(c.rect.y, static_cast<float>(clipNow_.y));
            const float x1 = std::min(c.rect.x + c.rect.w, static_cast<float>(clipNow_.x + clipNow_.w));
            const float y1 = std::min(c.rect.y + c.rect.h, static_cast<float>(clipNow_.y + clipNow_.h));
            if (x1 <= x0 || y1 <= y0) return;
            c.rect = {x0, y0, x1 - x0, y1 - y0};
        }
        c.tint = tint;
        c.covers = tint.a >= 1 && coversOutput({-0.5f, -0.5f}, {0.5f, 0.5f}, a, screen);
        commands_.push_back(c);
        return;
    }
    float w = std::sqrt(a.a * a.a + a.c * a.c), h = std::sqrt(a.b * a.b + a.d * a.d);
    if (std::max(w, h) <= maxPicturePixels_) {
        // Looked up (and made, the first time) once the whole frame is
        // planned, and only if nothing drawn after it hides it.
        Command c(Command::Kind::Picture);
        c.pending = true;
        c.id = &id;
        c.art = a;
        c.tint = tint;
        c.size = {w, h};
        commands_.push_back(c);
        return;
    }
    Command c(Command::Kind::Art);
    c.id = &id;
    c.art = a;
    c.tint = tint;
    commands_.push_back(c);
}

bool SceneDrawer::viewportIsWholeOutput() const {
    SDL_Renderer* r = painter_->renderer();
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect vp{};
    SDL_RenderGetViewport(r, &vp);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return sx == 1 && sy == 1 && vp.x == 0 && vp.y == 0 && vp.w == w && vp.h == h;
}

bool SceneDrawer::coversOutput(Vec2 lo, Vec2 hi, const Affine& a, const ScreenMap& screen) const {
    if (!axisAligned(a)) return false;
    const Vec2 p0 = a.apply(lo), p1 = a.apply(hi);
    // Pixels to spare on every side: pictures land on whole pixels, and a
    // filtered texture blends its edge with the texel beside it.
    constexpr float kSpare = 2;
    return std::min(p0.x, p1.x) <= -kSpare && std::min(p0.y, p1.y) <= -kSpare &&
           std::max(p0.x, p1.x) >= static_cast<float>(screen.screenWidth) + kSpare &&
           std::max(p0.y, p1.y) >= static_cast<float>(screen.screenHeight) + kSpare;
}

void SceneDrawer::placePicture(Command& c, const AtlasImage& pic, Vec2 artMin, Vec2 artMax) {
    // The picture's rows run top down: its top-left is the art box's top-left.
    const Affine& a = c.art;
    const Vec2 tl = a.apply({artMin.x, artMax.y}), tr = a.apply(artMax), bl = a.apply(artMin);
    c.image = pic;
    c.tl = {tl.x, tl.y};
    c.tr = {tr.x, tr.y};
    c.bl = {bl.x, bl.y};
}

void SceneDrawer::drawPicture(const AtlasImage& pic, Vec2 artMin, Vec2 artMax, const Affine& a, Color tint) {
    Command c(Command::Kind::Picture);
    c.art = a;
    c.tint = tint;
    placePicture(c, pic, artMin, artMax);
    commands_.push_back(c);
}

// ---------------------------------------------------------------- interface

void SceneDrawer::drawImage(const Image& image, const SceneObject& object, const Affine& w2p,
                            const ScreenMap& screen) {
    const RectArea* rect = object.getComponent<RectArea>();
    if (!rect || image.color.a <= 0 || image.fillAmount() <= 0) return;
    auto c = rect->worldCorners();  // bottom-left, top-left, top-right, bottom-right
    Vec2 bl = c[0].xy(), tl = c[1].xy(), br = c[3].xy();
    Vec2 centre = (bl + c[2].xy()) * 0.5f;
    // The unit box onto the rectangle, in world units, then to pixels.
    Affine box{br.x - bl.x, tl.x - bl.x, br.y - bl.y, tl.y - bl.y, centre.x, centre.y};
    Affine a = w2p * box;
    const std::string& id = image.sprite.empty() ? kPlainRect : image.sprite;
    ++stats_.images;
    float f = image.fillAmount();
    if (f >= 1) {
        drawArt(id, a, image.color, screen);
        return;
    }
    // A partial fill shows the part of the art next to its start edge.
    Vec2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
    switch (image.fillDirection) {
        case FillDirection::LeftToRight: hi.x = -0.5f + f; break;
        case FillDirection::RightToLeft: lo.x = 0.5f - f; break;
        case FillDirection::BottomToTop: hi.y = -0.5f + f; break;
        case FillDirection::TopToBottom: lo.y = 0.5f - f; break;
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        Vec2 q = a.apply(p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                  static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    // Inside a mask the fill shows only where both let it.
    if (masked_ && !SDL_IntersectRect(&clip, &mask_, &clip)) return;
    if (clip.w <= 0 || clip.h <= 0) return;
    pushClip(&clip);
    drawArt(id, a, image.color, screen);
    pushClip(masked_ ? &mask_ : nullptr);
}

void SceneDrawer::drawText(const Text& text, const SceneObject& object, const Affine& w2p, const ScreenMap& screen) {
    if (text.color.a <= 0 || text.text().empty()) return;
    const TextLayout& layout = text.layout();
    const RectArea* rect = object.getComponent<RectArea>();
    Vec2 mn = rect ? rect->localMin() : Vec2{0, 0};
    Vec2 mx = rect ? rect->localMax() : Vec2{0, 0};
    // Layout space (interface units from the box's top-left, y down) to pixels.
    Affine t = w2p * toAffine(object.worldPlacement()) * Affine{1, 0, 0, -1, mn.x, mx.y};
    float pxPerUnit = t.meanScale();
    if (pxPerUnit <= 1e-4f) return;
    const float W = static_cast<float>(screen.screenWidth), H = static_cast<float>(screen.screenHeight);
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            Color col = run.color;
            if (!(run.color == text.color)) col.a *= text.color.a;  // a tagged colour still fades with its text
            if (col.a <= 0) continue;
            int raster = rasterSize(run.size * pxPerUnit);
            float unit = run.size / static_cast<float>(raster);  // layout units per raster pixel
            Vec2 probe = t.apply({run.x, run.y});
            if (probe.y > H + 200 || probe.y < -200 - static_cast<float>(raster) * 2 || probe.x > W + 50) continue;
            auto place = [&](const TextCache::Entry& e, float x, float y) {
                // Corners in layout space: bottom-left has the larger y.
                Vec2 bl{x, y + static_cast<float>(e.height) * unit}, tr{x + static_cast<float>(e.width) * unit, y};
                Affine flipToArt = t * Affine{1, 0, 0, -1, 0, 0};  // art y up = layout y down
                drawPicture(e.image, {bl.x, -bl.y}, {tr.x, -tr.y}, flipToArt, col);
                ++stats_.textRuns;
            };
            if (!run.wave && !run.bounce) {
                if (const TextCache::Entry* e = text_.get(run.font, raster, run.text)) place(*e, run.x, run.y);
                continue;
            }
            // Animated runs go character by character, each with its own offset.
            TTF_Font* font = FontChain::instance().font(run.font, raster);
            std::string prefix;
            int index = 0;
            for (std::size_t i = 0; i < run.text.size(); ++index) {
                std::size_t start = i;
                char32_t cp = utf8::next(run.text, i);
                std::string ch = run.text.substr(start, i - start);
                float dx = 0;
                if (!prefix.empty() && font) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, prefix.c_str(), &w, &h);
                    dx = static_cast<float>(w) * unit;
                }
                prefix += ch;
                if (cp == U' ') continue;
                Vec2 off = TextAnimation::offset(run.wave, run.bounce, run.firstChar + index, unscaledTime_, run.size);
                if (const TextCache::Entry* e = text_.get(run.font, raster, ch)) place(*e, run.x + dx + off.x, run.y - off.y);
            }
        }
    }
}

}  // namespace pf::sdl
