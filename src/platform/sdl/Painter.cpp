/*
 * Draws shapes and pictures through two queues: triangles for SDL_RenderGeometry, and jobs that
 * blend straight into the software output's pixels. Shapes are transformed, tinted, given soft or
 * hard edges and appended as triangles; pictures become textured quads, or jobs when pixel mode is
 * on. Waiting jobs are older than waiting triangles, so submit() runs the jobs before it sends the
 * batch, and syncPixels() pushes triangles through the renderer before a new job is queued. State
 * the renderer reads while drawing, such as blend and clip, changes after a submit(). In pixel
 * mode beginFrame() has to run before each frame's drawing, because it fetches the surface, scale
 * and viewport.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/PixelWorkers.h"

namespace pf::sdl {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kFeather = 0.6f;  // half width of the soft edge, pixels

// Unit vector at right angles to a->b. On an outline with positive shoelace area it points
// outward: (0,0)->(1,0) gives (0,-1). Points closer than 1e-6 give a zero vector instead of a
// division by almost nothing.
Vec2 normal(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float l = d.length();
    if (l < 1e-6f) return {};
    return {d.y / l, -d.x / l};
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

// The right operand acts first and its translation passes through this matrix. translate(10, 0) *
// scale(2, 2) takes (1, 0) to (2, 0) and then to (12, 0).
Affine Affine::operator*(const Affine& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d,
            a * n.tx + b * n.ty + tx, c * n.tx + d * n.ty + ty};
}

Affine Affine::rotate(float r) {
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
}

// Square root of the area factor, so uneven scaling gives the geometric mean: scale(2, 8) yields
// 4. The absolute value keeps mirrored transforms, whose determinant is negative, valid.
float Affine::meanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Matches the initial value of blend_; otherwise the early return in setBlend() would skip a
    // mode the renderer does not have yet.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    verts_.reserve(1 << 14);
    indices_.reserve(1 << 15);
}

// The renderer is not owned and is still used here when something is queued, so it must outlive
// the painter.
Painter::~Painter() { flush(); }

void Painter::setBlend(Blend b) {
    if (b == blend_) return;
    // Queued triangles were meant for the old mode, and the renderer applies the mode it has when
    // the geometry is handed over.
    submit();
    blend_ = b;
    SDL_SetRenderDrawBlendMode(renderer_, b == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// Shapes get the current tint here; image() and fillRect() take their colour as given, through
// colorOf() and tintOf().
SDL_Color Painter::toSdl(Color c) const {
    return {toByte(c.r * tint_.r), toByte(c.g * tint_.g), toByte(c.b * tint_.b), toByte(c.a * tint_.a)};
}

// A batch carries one texture, with nullptr standing for plain coloured triangles. Alternating
// shapes and textured pictures therefore costs a draw call per switch.
void Painter::useTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    submit();
    batchTexture_ = texture;
}

void Painter::addTri(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    useTexture(nullptr);
    // Taken after useTexture(), which may have emptied the buffers; an index base read earlier
    // would point past the new batch.
    const int base = static_cast<int>(verts_.size());
    verts_.push_back(a);
    verts_.push_back(b);
    verts_.push_back(c);
    indices_.push_back(base);
    indices_.push_back(base + 1);
    indices_.push_back(base + 2);
    // Keeps a batch bounded. Plain triangles bring three vertices each, so a batch of them goes
    // out at the 10923rd, with 32769 vertices.
    if (verts_.size() >= (1u << 15)) submit();
}

void Painter::submit() {
    // Returns without touching the pixel jobs, which lets consecutive pictures pile up and be
    // blended together. Callers that need the jobs done as well call runPixelJobs() themselves.
    if (verts_.empty()) return;
    runPixelJobs();  // they come before these triangles
    SDL_RenderGeometry(renderer_, batchTexture_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    triangles_ += static_cast<long long>(indices_.size() / 3);
    ++drawCalls_;
    // SDL may hold render commands back, so the surface cannot be relied on to show these
    // triangles until syncPixels() flushes the renderer.
    rendererPending_ = true;
    verts_.clear();
    indices_.clear();
}

void Painter::flush() {
    submit();
    // Needed for a frame that ends in pictures: without queued triangles submit() leaves the jobs
    // waiting.
    runPixelJobs();
}

// Brings earlier triangles into the surface so that the next job blends over them. Jobs already
// waiting may stay queued, since they run in order with the new one.
void Painter::syncPixels() {
    submit();
    if (rendererPending_) SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

void Painter::runPixelJobs() {
    if (jobs_.empty()) return;
    // Runs the whole job list in queue order, cut to rows y0 to y1. Bands share no rows, so
    // threads do not write the same pixels, and overlapping pictures still blend in the order they
    // were drawn.
    const auto runBand = [&](int y0, int y1) {
        for (const PixelJob& j : jobs_) {
            const int top = std::max(j.top, y0), bottom = std::min(j.bottom, y1);
            if (top >= bottom) continue;
            PixelTarget t = target_;
            t.clip = {j.clip.x, top, j.clip.w, bottom - top};
            switch (j.kind) {
                case PixelJob::Kind::Copy: blendCopy(t, j.source, j.x, j.y, j.flipX, j.flipY, j.tint); break;
                case PixelJob::Kind::Quad:
                    blendQuad(t, j.source, j.tlx, j.tly, j.trx, j.try_, j.blx, j.bly, j.tint);
                    break;
                case PixelJob::Kind::Fill: blendFill(t, t.clip, j.tint); break;
            }
        }
    };
    // The thread setting picks the workers: 1 blends on the calling thread, more than 1 uses this
    // painter's own pool, and 0 the shared one. With 0, a 1280x720 output needs over 460800 queued
    // pixels before the pool is used.
    const int rows = target_.height;
    PixelWorkers* workers = pixelThreads_ == 1 ? nullptr : pixelThreads_ > 1 ? &localWorkers() : &PixelWorkers::shared();
    // A light frame is not worth waking the workers for (unless threads were asked for).
    const bool heavy = pixelThreads_ > 1 || jobArea_ > static_cast<long long>(target_.width) * rows / 2;
    if (!workers || workers->threads() <= 1 || !heavy || rows < 64) {
        runBand(0, rows);
    } else {
        // More bands than threads, so a band full of pictures does not hold the others up.
        const int bands = std::min(workers->threads() * 3, rows / 16);
        // Computing both edges with the same formula makes one band end exactly where the next
        // begins, even when the rows do not divide evenly.
        workers->run(bands, [&](int i) { runBand(rows * i / bands, rows * (i + 1) / bands); });
    }
    jobs_.clear();
    jobArea_ = 0;
}

// ---------------------------------------------------------------- pictures

namespace {
SDL_Color colorOf(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
Tint tintOf(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
bool near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
}  // namespace

// Takes the pixel path when the mode is on and the picture has pixels in memory; otherwise it
// draws a textured quad. A picture with neither pixels to use nor a texture draws nothing.
void Painter::image(const AtlasImage& pic, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl, Color tint) {
    if (!pic || tint.a <= 0) return;
    if (pixelMode_ && pic.pixels) {
        // Shapes drawn before this picture must be in the surface before the job blends over them.
        syncPixels();
        ++pixelBlits_;
        const PixelSource src{pic.pixels, pic.pitch, pic.rect, useSpans_ ? pic.spans : nullptr};
        tl = toOutput(tl);
        tr = toOutput(tr);
        bl = toOutput(bl);
        const float w = static_cast<float>(pic.rect.w), h = static_cast<float>(pic.rect.h);
        const float dw = tr.x - tl.x, dh = bl.y - tl.y;
        // Unrotated and at (about) the picture's own size: a straight copy at
        // whole pixels. Pictures are made in size steps of a few percent, so
        // this is nearly every sprite and text.
        PixelJob job{};
        job.tint = tintOf(tint);
        job.source = src;
        job.clip = target_.clip;
        // The top edge must be level and the left edge upright within 0.01 pixel, and the size
        // within 3.5% or one pixel, whichever is more: 7 pixels for a width of 200, 1 for a width
        // of 20. Absolute sizes let mirrored pictures through, which the flip flags handle.
        if (near(tl.y, tr.y, 0.01f) && near(tl.x, bl.x, 0.01f) && near(std::fabs(dw), w, std::max(1.0f, w * 0.035f)) &&
            near(std::fabs(dh), h, std::max(1.0f, h * 0.035f))) {
            const float cx = tl.x + dw * 0.5f, cy = tl.y + dh * 0.5f;
            job.kind = PixelJob::Kind::Copy;
            // Centres the unscaled picture on the wanted area, so the size difference is split
            // between both sides. A left edge at 10.3, wanted width 102 and own width 100 give a
            // centre of 61.3 and x = floor(11.8) = 11.
            job.x = static_cast<int>(std::floor(cx - w * 0.5f + 0.5f));
            job.y = static_cast<int>(std::floor(cy - h * 0.5f + 0.5f));
            job.flipX = dw < 0;
            job.flipY = dh < 0;
        } else {
            ++resizedBlits_;
            job.kind = PixelJob::Kind::Quad;
            job.tlx = tl.x;
            job.tly = tl.y;
            job.trx = tr.x;
            job.try_ = tr.y;
            job.blx = bl.x;
            job.bly = bl.y;
        }
        queue(job);
        return;
    }
    if (!pic.texture) return;
    useTexture(pic.texture);
    // Texture coordinates run 0..1 across the atlas page, so a picture starting at x 256 on a page
    // 1024 wide has u0 = 0.25.
    const float iw = 1.0f / static_cast<float>(pic.pageWidth), ih = 1.0f / static_cast<float>(pic.pageHeight);
    const float u0 = static_cast<float>(pic.rect.x) * iw, v0 = static_cast<float>(pic.rect.y) * ih;
    const float u1 = static_cast<float>(pic.rect.x + pic.rect.w) * iw, v1 = static_cast<float>(pic.rect.y + pic.rect.h) * ih;
    const SDL_Color c = colorOf(tint);
    // The fourth corner follows from the other three because the target is a parallelogram.
    const SDL_FPoint br{tr.x + bl.x - tl.x, tr.y + bl.y - tl.y};
    const int base = static_cast<int>(verts_.size());
    verts_.push_back({tl, c, {u0, v0}});
    verts_.push_back({tr, c, {u1, v0}});
    verts_.push_back({br, c, {u1, v1}});
    verts_.push_back({bl, c, {u0, v1}});
    // Two triangles share the tl-br diagonal, so a picture needs four vertices and six indices.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    if (verts_.size() >= (1u << 15)) submit();
}

void Painter::fillRect(const SDL_FRect& r, Color color) {
    if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
    if (pixelMode_) {
        syncPixels();
        ++pixelBlits_;
        const SDL_FPoint a = toOutput({r.x, r.y}), b = toOutput({r.x + r.w, r.y + r.h});
        // Rounds the edges rather than the size, so rectangles that share an edge leave no gap and
        // do not overlap. A rectangle from 10.1 to 10.4 rounds to zero width and is dropped by the
        // intersection below.
        const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
        const int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
        PixelJob job{};
        job.kind = PixelJob::Kind::Fill;
        job.tint = tintOf(color);
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        if (!SDL_IntersectRect(&rect, &target_.clip, &job.clip)) return;
        queue(job);
        return;
    }
    if (white_.texture) {
        image(white_, {r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, color);
        return;
    }
    // Without a white block the renderer fills the rectangle directly, outside the batch, so
    // earlier triangles have to go out first.
    submit();
    SDL_SetRenderDrawColor(renderer_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
    rendererPending_ = true;
}

// Works out the rows a job can touch, adds its size to jobArea_ and stores it. Jobs without a
// target, with an empty clip or entirely outside the clip's rows are dropped here.
void Painter::queue(PixelJob job) {
    if (!target_.pixels || job.clip.w <= 0 || job.clip.h <= 0) return;
    // The rows it may change, so a band passes over what lies elsewhere.
    float y0 = static_cast<float>(job.clip.y), y1 = static_cast<float>(job.clip.y + job.clip.h);
    switch (job.kind) {
        case PixelJob::Kind::Copy:
            y0 = static_cast<float>(job.y);
            y1 = static_cast<float>(job.y + job.source.rect.h);
            break;
        case PixelJob::Kind::Quad:
            // The last term is the fourth corner of the parallelogram, which may be the highest or
            // lowest one once the picture is rotated.
            y0 = std::floor(std::min({job.tly, job.try_, job.bly, job.try_ + job.bly - job.tly}));
            y1 = std::ceil(std::max({job.tly, job.try_, job.bly, job.try_ + job.bly - job.tly}));
            break;
        case PixelJob::Kind::Fill: break;
    }
    // Cuts the rows to the clip: a copy at y -10 with 50 rows, in a clip from 0 to 720, keeps rows
    // 0 to 40. A top far above or a bottom far below the screen is limited before the cast, since
    // a float outside int's range has no defined result.
    job.top = std::max(job.clip.y, static_cast<int>(std::max(y0, -1e6f)));
    job.bottom = std::min(job.clip.y + job.clip.h, static_cast<int>(std::min(y1, 1e6f)));
    if (job.top >= job.bottom) return;
    // A rough width is enough, as the sum only decides whether waking the workers pays off. A quad
    // counts the full clip width.
    const int width = job.kind == PixelJob::Kind::Copy ? job.source.rect.w : job.clip.w;
    jobArea_ += static_cast<long long>(job.bottom - job.top) * width;
    jobs_.push_back(job);
}

// Creates the pool on first use and replaces it when setPixelThreads() has asked for a different
// number.
PixelWorkers& Painter::localWorkers() {
    if (!localWorkers_ || localWorkers_->threads() != pixelThreads_) localWorkers_ = std::make_unique<PixelWorkers>(pixelThreads_);
    return *localWorkers_;
}

// Triangles already queued belong to the old clip and go out first. Waiting pixel jobs can stay,
// because each carries its own copy of the clip.
void Painter::setClip(const SDL_Rect* r) {
    submit();
    if (r) clip_ = *r;
    else clip_.reset();
    SDL_RenderSetClipRect(renderer_, r);
    rendererPending_ = true;
    updateClipPixels();
}

// Recomputes the pixel clip from the stored logical rectangle, so it stays right when the output's
// scale changes. It needs the scale, offset and viewportPixels_ to be up to date.
void Painter::updateClipPixels() {
    target_.clip = viewportPixels_;
    if (!clip_) return;
    const SDL_FPoint a = toOutput({static_cast<float>(clip_->x), static_cast<float>(clip_->y)});
    const SDL_FPoint b = toOutput({static_cast<float>(clip_->x + clip_->w), static_cast<float>(clip_->y + clip_->h)});
    // Rounds outward so partly covered pixels stay inside: at scale 1.5 and no offset, x 3 with
    // width 5 spans 4.5 to 12 and becomes pixels 4 to 12.
    const int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
    const SDL_Rect asked{x0, y0, static_cast<int>(std::ceil(b.x)) - x0, static_cast<int>(std::ceil(b.y)) - y0};
    // An empty clip makes queue() drop jobs, so nothing leaks out when the rectangle lies outside
    // the viewport.
    if (!SDL_IntersectRect(&asked, &viewportPixels_, &target_.clip)) target_.clip = {0, 0, 0, 0};
}

void Painter::clear(Color c) {
    submit();
    runPixelJobs();
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    SDL_RenderClear(renderer_);
    rendererPending_ = true;
}

// ---------------------------------------------------------------- pixels

namespace {
// The blending code works on 32-bit pixels with red, green and blue in one fixed order. The pitch
// must divide by 4 because the target stores it in pixels, not bytes.
bool blendable(const SDL_Surface* s) {
    return s && s->format && s->format->BytesPerPixel == 4 &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           s->pitch % 4 == 0;
}
bool softwareRenderer(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

// A refusal leaves the painter's state as it was. On success the window's surface takes precedence
// over one set through the other overload, and beginFrame() fetches it at once so drawing can
// start.
bool Painter::drawIntoPixels(SDL_Window* window) {
    if (!window || !softwareRenderer(renderer_) || !blendable(SDL_GetWindowSurface(window))) return false;
    pixelWindow_ = window;
    pixelMode_ = true;
    beginFrame();
    return true;
}

bool Painter::drawIntoPixels(SDL_Surface* surface) {
    if (!softwareRenderer(renderer_) || !blendable(surface)) return false;
    // Held as a plain pointer and read again in each beginFrame(), so the surface has to stay
    // alive while the painter draws into it.
    pixelSurface_ = surface;
    pixelMode_ = true;
    beginFrame();
    return true;
}

void Painter::beginFrame() {
    if (!pixelMode_) return;
    runPixelJobs();  // still for the last frame's target
    // Asked for each frame because SDL replaces a window's surface when the window is resized, and
    // the old pixel pointer then no longer holds.
    SDL_Surface* s = pixelWindow_ ? SDL_GetWindowSurface(pixelWindow_) : pixelSurface_;
    if (!blendable(s)) s = nullptr;  // a window that lost its surface draws pictures nowhere this frame
    target_.pixels = s ? static_cast<std::uint32_t*>(s->pixels) : nullptr;
    target_.pitch = s ? s->pitch / 4 : 0;
    target_.width = s ? s->w : 0;
    target_.height = s ? s->h : 0;
    // The renderer's logical size: pixels = (logical + viewport offset) * scale.
    SDL_RenderGetScale(renderer_, &outScaleX_, &outScaleY_);
    SDL_Rect vp{};
    SDL_RenderGetViewport(renderer_, &vp);
    // SDL reports the viewport in logical units, so a bar of 160 units at scale 1.5 becomes an
    // offset of 240 pixels.
    outOffsetX_ = static_cast<float>(vp.x) * outScaleX_;
    outOffsetY_ = static_cast<float>(vp.y) * outScaleY_;
    // Nothing lands outside the viewport (the bars around a letterboxed screen).
    const SDL_FPoint end = toOutput({static_cast<float>(vp.w), static_cast<float>(vp.h)});
    // Both corners are rounded and the size is their difference, so the right and bottom edges
    // land on the same pixels as toOutput() gives.
    viewportPixels_ = {static_cast<int>(std::lround(outOffsetX_)), static_cast<int>(std::lround(outOffsetY_)), 0, 0};
    viewportPixels_.w = static_cast<int>(std::lround(end.x)) - viewportPixels_.x;
    viewportPixels_.h = static_cast<int>(std::lround(end.y)) - viewportPixels_.y;
    updateClipPixels();
}

bool Painter::saveOutput(std::vector<std::uint32_t>& into) {
    if (!pixelMode_ || !target_.pixels) return false;
    // Earlier triangles are flushed into the surface first, then the remaining jobs blend on top;
    // the other way round would change the stacking.
    syncPixels();
    runPixelJobs();
    const std::size_t w = static_cast<std::size_t>(target_.width), h = static_cast<std::size_t>(target_.height);
    into.resize(w * h);
    // Goes row by row because a surface row can be longer than the visible width, while the copy
    // is packed without padding.
    for (std::size_t y = 0; y < h; ++y)
        std::copy_n(target_.pixels + y * static_cast<std::size_t>(target_.pitch), w, into.data() + y * w);
    return true;
}

bool Painter::restoreOutput(const std::vector<std::uint32_t>& from) {
    const std::size_t w = static_cast<std::size_t>(target_.width), h = static_cast<std::size_t>(target_.height);
    if (!pixelMode_ || !target_.pixels || from.size() != w * h) return false;
    // Finishes waiting drawing first; left queued, it would later appear on top of the restored
    // picture.
    syncPixels();
    runPixelJobs();
    for (std::size_t y = 0; y < h; ++y)
        std::copy_n(from.data() + y * w, w, target_.pixels + y * static_cast<std::size_t>(target_.pitch));
    return true;
}

// A convex polygon in pixels: a fan over a slightly shrunk outline, then a ring
// out to a slightly grown outline that fades to transparent.
void Painter::pushPixelPolygon(const std::vector<SDL_FPoint>& px, const std::vector<SDL_Color>& cols) {
    std::size_t n = px.size();
    if (n < 3) return;
    // Shoelace sum, twice the signed area. Its sign tells the winding, and a value near zero means
    // a collapsed shape that has no inside to fill.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint& p = px[i];
        const SDL_FPoint& q = px[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    if (std::fabs(area) < 1e-4f) return;
    bool flip = area < 0;
    // Reads the outline backwards when the area is negative, so normal() points outward for either
    // winding. C uses the same index, which keeps each colour with its corner.
    auto P = [&](std::size_t i) {
        const SDL_FPoint& p = px[flip ? n - 1 - i : i];
        return Vec2{p.x, p.y};
    };
    auto C = [&](std::size_t i) { return cols[flip ? n - 1 - i : i]; };

    // The first n entries hold the shrunk outline, the next n the grown one. The buffer is a
    // member so its memory is reused between polygons.
    scratchPts_.resize(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = P((i + n - 1) % n), cur = P(i), next = P((i + 1) % n);
        Vec2 n0 = normal(prev, cur), n1 = normal(cur, next);
        Vec2 m = (n0 + n1).normalized();
        float cosHalf = m.x * n1.x + m.y * n1.y;
        // Moving a corner along the bisector by feather / cos(half the turn) shifts both adjoining
        // edges by the full feather: a right angle gives 0.6 / 0.707, about 0.85. The floor of
        // 0.35 limits the shift to about 1.7 pixels, so sharp tips do not grow long spikes.
        float k = kFeather / std::max(cosHalf, 0.35f);
        scratchPts_[i] = {cur.x - m.x * k, cur.y - m.y * k};
        scratchPts_[n + i] = {cur.x + m.x * k, cur.y + m.y * k};
    }
    auto V = [](SDL_FPoint p, SDL_Color c) { return SDL_Vertex{p, c, {0, 0}}; };
    // A fan from the centre also fills shapes that are only star-shaped (stars, flames).
    SDL_FPoint mid{0, 0};
    // Summed as ints because the corner channels would overflow eight bits; the centre then gets
    // their average.
    int r = 0, g = 0, b = 0, a = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mid.x += scratchPts_[i].x / static_cast<float>(n);
        mid.y += scratchPts_[i].y / static_cast<float>(n);
        SDL_Color c = C(i);
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
    }
    // SDL's software renderer turns two neighbouring right triangles with
    // axis-aligned legs into a filled rectangle; a diamond's fan is exactly
    // that. Moving the centre off the axes by a hair keeps it a diamond.
    mid.x += 0.0137f;
    mid.y += 0.0071f;
    int ni = static_cast<int>(n);
    SDL_Color midColor{static_cast<Uint8>(r / ni), static_cast<Uint8>(g / ni), static_cast<Uint8>(b / ni),
                       static_cast<Uint8>(a / ni)};
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        addTri(V(mid, midColor), V(scratchPts_[i], C(i)), V(scratchPts_[j], C(j)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        SDL_Color ci = C(i), cj = C(j);
        SDL_Color oi = ci, oj = cj;
        // The outer rim keeps the corner's colour and drops just its alpha, so the edge fades
        // without shifting towards another colour.
        oi.a = 0;
        oj.a = 0;
        addTri(V(scratchPts_[i], ci), V(scratchPts_[n + i], oi), V(scratchPts_[n + j], oj));
        addTri(V(scratchPts_[i], ci), V(scratchPts_[n + j], oj), V(scratchPts_[j], cj));
    }
}

// Points are transformed before the outline is feathered, so the soft edge has the same width in
// pixels at any zoom.
void Painter::polygon(std::span<const Vec2> points, Color color) {
    std::vector<SDL_FPoint> px;
    px.reserve(points.size());
    for (Vec2 p : points) {
        Vec2 q = xf_.apply(p);
        px.push_back({q.x, q.y});
    }
    std::vector<SDL_Color> cols(points.size(), toSdl(color));
    pushPixelPolygon(px, cols);
}

void Painter::polygonShaded(std::span<const Vec2> points, std::span<const Color> colors) {
    // Mismatched counts draw nothing, since the colours are read by point index.
    if (colors.size() != points.size()) return;
    std::vector<SDL_FPoint> px;
    std::vector<SDL_Color> cols;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 q = xf_.apply(points[i]);
        px.push_back({q.x, q.y});
        cols.push_back(toSdl(colors[i]));
    }
    pushPixelPolygon(px, cols);
}

namespace {
int segmentsFor(float pixelRadius) {
    // More segments for bigger circles, within 10 to 96: a radius of 10 pixels gives 7 + 8 = 15, a
    // radius of 1 is raised to 10 and a radius of 200 is cut to 96.
    return std::clamp(static_cast<int>(std::ceil(pixelRadius * 0.7f)) + 8, 10, 96);
}
}  // namespace

void Painter::ellipse(Vec2 c, float rx, float ry, Color color) {
    // The larger radius decides, so the long side of a flat ellipse still looks round.
    int seg = segmentsFor(std::max(rx, ry) * xf_.meanScale());
    std::vector<Vec2> pts(static_cast<std::size_t>(seg));
    for (int i = 0; i < seg; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        pts[static_cast<std::size_t>(i)] = {c.x + rx * std::cos(t), c.y + ry * std::sin(t)};
    }
    polygon(pts, color);
}

void Painter::circle(Vec2 c, float r, Color color) { ellipse(c, r, r, color); }

// A plain fan whose colours the renderer blends from centre to rim. It bypasses the feathering, so
// the rim is soft when the outer colour is transparent.
void Painter::glow(Vec2 c, float r, Color inner, Color outer) {
    int seg = segmentsFor(r * xf_.meanScale());
    Vec2 cp = xf_.apply(c);
    SDL_Vertex center{{cp.x, cp.y}, toSdl(inner), {0, 0}};
    SDL_Color oc = toSdl(outer);
    Vec2 prev = xf_.apply({c.x + r, c.y});
    for (int i = 1; i <= seg; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        Vec2 p = xf_.apply({c.x + r * std::cos(t), c.y + r * std::sin(t)});
        addTri(center, {{prev.x, prev.y}, oc, {0, 0}}, {{p.x, p.y}, oc, {0, 0}});
        prev = p;
    }
}

void Painter::ring(Vec2 c, float r, float w, Color color) {
    int seg = segmentsFor(r * xf_.meanScale());
    // The width is centred on the radius: r 10 with w 4 covers 8 to 12. A width above twice the
    // radius clamps the inner edge to 0 and fills the disc.
    float r0 = std::max(0.0f, r - w * 0.5f), r1 = r + w * 0.5f;
    for (int i = 0; i < seg; ++i) {
        float t0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        float t1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(seg);
        Vec2 q[4] = {{c.x + r0 * std::cos(t0), c.y + r0 * std::sin(t0)},
                     {c.x + r1 * std::cos(t0), c.y + r1 * std::sin(t0)},
                     {c.x + r1 * std::cos(t1), c.y + r1 * std::sin(t1)},
                     {c.x + r0 * std::cos(t1), c.y + r0 * std::sin(t1)}};
        // Unfeathered segments: a feathered edge between neighbours would show seams.
        SDL_Color sc = toSdl(color);
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 p = xf_.apply(q[k]);
            v[k] = {{p.x, p.y}, sc, {0, 0}};
        }
        addTri(v[0], v[1], v[2]);
        addTri(v[0], v[2], v[3]);
    }
}

void Painter::pie(Vec2 c, float r, float a0, float a1, Color color) {
    if (a1 <= a0) return;
    // Takes the pie's share of a full circle's segments, at least two. A radius of 48 pixels gives
    // 42 for the circle, so a quarter turn needs ceil(10.5) = 11.
    int seg = std::max(2, static_cast<int>(std::ceil(static_cast<float>(segmentsFor(r * xf_.meanScale())) *
                                                      (a1 - a0) / (2 * kPi))));
    Vec2 cp = xf_.apply(c);
    SDL_Color sc = toSdl(color);
    SDL_Vertex center{{cp.x, cp.y}, sc, {0, 0}};
    Vec2 prev = xf_.apply({c.x + r * std::cos(a0), c.y + r * std::sin(a0)});
    for (int i = 1; i <= seg; ++i) {
        float t = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(seg);
        Vec2 p = xf_.apply({c.x + r * std::cos(t), c.y + r * std::sin(t)});
        addTri(center, {{prev.x, prev.y}, sc, {0, 0}}, {{p.x, p.y}, sc, {0, 0}});
        prev = p;
    }
}

void Painter::rect(Vec2 a, Vec2 b, Color color) {
    Vec2 pts[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    // Goes through the feathered path, unlike fillRect(), whose edges are hard and whose
    // coordinates are not transformed.
    polygon(pts, color);
}

namespace {
// Walks the four corner arcs in order, starting at -90 degrees around the centre at b.x and a.y.
// Returns 4 * (perCorner + 1) points whatever the radius, which roundedRectOutline() relies on. A
// must be the minimum corner.
std::vector<Vec2> roundedOutline(Vec2 a, Vec2 b, float r, int perCorner) {
    float w = b.x - a.x, h = b.y - a.y;
    // Caps the radius at half the shorter side, so opposite arcs meet at most and do not cross.
    r = std::clamp(r, 0.0f, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
    std::vector<Vec2> pts;
    const Vec2 centers[4] = {{b.x - r, a.y + r}, {b.x - r, b.y - r}, {a.x + r, b.y - r}, {a.x + r, a.y + r}};
    for (int k = 0; k < 4; ++k) {
        float start = -kPi / 2 + static_cast<float>(k) * kPi / 2;
        for (int i = 0; i <= perCorner; ++i) {
            float t = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(perCorner);
            pts.push_back({centers[k].x + r * std::cos(t), centers[k].y + r * std::sin(t)});
        }
    }
    return pts;
}
}  // namespace

void Painter::roundedRect(Vec2 a, Vec2 b, float r, Color color) {
    // Between 2 and 12 steps per corner: a radius of 10 at scale 1 gives 5 + 2 = 7 steps, so 32
    // outline points in total.
    int per = std::clamp(static_cast<int>(r * xf_.meanScale() * 0.5f) + 2, 2, 12);
    auto pts = roundedOutline(a, b, r, per);
    polygon(pts, color);
}

void Painter::roundedRectOutline(Vec2 a, Vec2 b, float r, float w, Color color) {
    int per = std::clamp(static_cast<int>(r * xf_.meanScale() * 0.5f) + 2, 2, 12);
    // The stroke is centred on the rectangle's edge, half outside and half inside. Both outlines
    // use the same step count, so inner[i] and outer[i] lie at the same angle and can be joined
    // into quads.
    auto outer = roundedOutline({a.x - w * 0.5f, a.y - w * 0.5f}, {b.x + w * 0.5f, b.y + w * 0.5f}, r + w * 0.5f, per);
    auto inner = roundedOutline({a.x + w * 0.5f, a.y + w * 0.5f}, {b.x - w * 0.5f, b.y - w * 0.5f},
                                std::max(0.0f, r - w * 0.5f), per);
    SDL_Color sc = toSdl(color);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        std::size_t j = (i + 1) % outer.size();
        Vec2 q[4] = {xf_.apply(inner[i]), xf_.apply(outer[i]), xf_.apply(outer[j]), xf_.apply(inner[j])};
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k) v[k] = {{q[k].x, q[k].y}, sc, {0, 0}};
        addTri(v[0], v[1], v[2]);
        addTri(v[0], v[2], v[3]);
    }
}

void Painter::diamond(Vec2 c, float w, float h, Color color) {
    Vec2 pts[4] = {{c.x, c.y - h * 0.5f}, {c.x + w * 0.5f, c.y}, {c.x, c.y + h * 0.5f}, {c.x - w * 0.5f, c.y}};
    polygon(pts, color);
}

void Painter::line(Vec2 a, Vec2 b, float w, Color color) {
    // Half the width goes to each side. If both ends coincide the normal is zero, the outline has
    // no area and nothing is drawn.
    Vec2 n = normal(a, b) * (w * 0.5f);
    Vec2 pts[4] = {a + n, b + n, b - n, a - n};
    polygon(pts, color);
}

void Painter::glowLine(Vec2 a, Vec2 b, float w, Color core, Color halo) {
    Vec2 n = normal(a, b);
    Vec2 dir = (b - a).normalized();
    // For w 10 the halo bands reach 18 to each side and extend 9 beyond both ends, while the core
    // is 4.5 wide.
    Vec2 hw = n * (w * 1.8f), ext = dir * (w * 0.9f);
    Color clearHalo{halo.r, halo.g, halo.b, 0};
    Vec2 a2 = a - ext, b2 = b + ext;
    Vec2 side1[4] = {a2, b2, b2 + hw, a2 + hw};
    Vec2 side2[4] = {a2, a2 - hw, b2 - hw, b2};
    Color c1[4] = {halo, halo, clearHalo, clearHalo};
    polygonShaded(side1, c1);
    polygonShaded(side2, c1);
    // Drawn last so the core lies on top of the halo.
    line(a, b, w * 0.45f, core);
}

}  // namespace pf::sdl
