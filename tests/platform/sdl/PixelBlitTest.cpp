/*
 * Checks the software blitter against slow, plain arithmetic. Picture and Screen supply known
 * premultiplied pixels, sample() and over() work out in floats what a pixel should become, and
 * worstChannel() measures how far the blitter's result is from that. blendQuad and blendCopy are
 * judged this way for colour and for pixels that must stay untouched. The last test instead checks
 * the spans themselves, then compares blending with them to blending without them, bit for bit.
 */
#include "platform/sdl/PixelBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using pf::sdl::PixelSource;
using pf::sdl::PixelTarget;
using pf::sdl::Tint;

// Channels of a premultiplied ARGB pixel as floats 0..255 (b, g, r, a).
struct Px {
    float c[4];
};
// Splits 0xAARRGGBB from the lowest byte up, so index 0 is blue and index 3 is alpha. over()
// builds its tint in the same order.
Px unpack(std::uint32_t p) { return {{float(p & 0xff), float((p >> 8) & 0xff), float((p >> 16) & 0xff), float(p >> 24)}}; }

// A picture with soft edges, clear corners and colours that differ in every
// channel, premultiplied, on a page wider than itself.
struct Picture {
    static constexpr int kW = 37, kH = 29, kPitch = 64;
    // The page is filled with a visible colour, so a blitter that reads past the picture's edges
    // blends in something wrong and fails the comparison.
    std::vector<std::uint32_t> page = std::vector<std::uint32_t>(kPitch * (kH + 4), 0x12345678u);
    PixelSource source() const { return {page.data(), kPitch, {3, 2, kW, kH}}; }
    Picture() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float dx = (x + 0.5f - kW / 2.0f) / (kW / 2.0f), dy = (y + 0.5f - kH / 2.0f) / (kH / 2.0f);
                // Fully opaque out to about 0.43 of the half size, then fading, and clear beyond
                // about 1.14. The corners, at about 1.41, are clear, but the middle of each side
                // keeps an alpha near 0.2, so edge handling matters.
                const float a = std::clamp(1.6f - 1.4f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                const int ai = static_cast<int>(a * 255);
                // Premultiplies a channel by the alpha, rounding down: 200 at alpha 128 is stored
                // as 100.
                auto ch = [&](int v) { return static_cast<std::uint32_t>(v * ai / 255); };
                page[(2 + y) * kPitch + 3 + x] =
                    (static_cast<std::uint32_t>(ai) << 24) | (ch((x * 7) % 256) << 16) | (ch((y * 9) % 256) << 8) | ch(200);
            }
    }
    // Bilinear on premultiplied texels with clamped edges, at texel coordinates (u, v).
    Px sample(float u, float v) const {
        // Texel centres lie at halves, so u = 0.5 must give texel 0 alone. Near the edge u = 0.2
        // becomes -0.3, and floor gives -1 with a fraction of 0.7; a cast would round to 0 and
        // make the fraction negative. Both neighbours then clamp to column 0.
        u -= 0.5f;
        v -= 0.5f;
        const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
        const float fx = u - ix, fy = v - iy;
        auto at = [&](int x, int y) {
            return unpack(page[(2 + std::clamp(y, 0, kH - 1)) * kPitch + 3 + std::clamp(x, 0, kW - 1)]);
        };
        Px p00 = at(ix, iy), p10 = at(ix + 1, iy), p01 = at(ix, iy + 1), p11 = at(ix + 1, iy + 1), out{};
        for (int k = 0; k < 4; ++k)
            out.c[k] = (p00.c[k] * (1 - fx) + p10.c[k] * fx) * (1 - fy) + (p01.c[k] * (1 - fx) + p11.c[k] * fx) * fy;
        return out;
    }
};

struct Screen {
    static constexpr int kW = 120, kH = 100;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH);
    Screen() {
        // An opaque gradient: red follows x and green follows y, so a pixel written in the wrong
        // place differs from what was there. The largest values, 238 and 198, still fit in a byte.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels[y * kW + x] = 0xff000000u | ((x * 2) << 16) | ((y * 2) << 8) | 90;
    }
    PixelTarget target(SDL_Rect clip = {0, 0, kW, kH}) { return {pixels.data(), kW, kW, kH, clip}; }
};

// Source over destination, both premultiplied. The tint's colours are scaled by its own alpha
// first. With a white tint at alpha 128, an opaque texel channel of 200 adds about 100, and the
// destination keeps about half of its value.
Px over(Px s, Px d, Tint t) {
    const float ta = t.a / 255.0f;
    const float tint[4] = {t.b * ta, t.g * ta, t.r * ta, float(t.a)};
    Px out{};
    const float sa = s.c[3] * tint[3] / 255.0f;
    for (int k = 0; k < 4; ++k) {
        const float sc = s.c[k] * tint[k] / 255.0f;
        out.c[k] = sc + d.c[k] * (1 - sa / 255.0f);
    }
    return out;
}

// The largest difference over the four channels, rounded to a whole step, so an error below half a
// step counts as none.
int worstChannel(Px want, std::uint32_t got) {
    const Px g = unpack(got);
    int worst = 0;
    for (int k = 0; k < 4; ++k) worst = std::max(worst, static_cast<int>(std::lround(std::fabs(want.c[k] - g.c[k]))));
    return worst;
}

// Any parallelogram (turned, mirrored, stretched, squeezed, partly off the
// screen) blends the picture's bilinear samples over what was there, and
// leaves every pixel outside it and outside the clip alone.
TEST(PixelBlitTest, QuadsMatchBilinearSamplingUnderAnyPlacement) {
    // sx and sy scale the picture, with a negative value mirroring it; cx and cy place its centre
    // on the screen.
    struct Case {
        const char* name;
        float angle, sx, sy, cx, cy;
        Tint tint;
        SDL_Rect clip;
    } cases[] = {
        {"a little turned", 0.12f, 1.0f, 1.0f, 60, 50, {}, {0, 0, 120, 100}},
        {"a quarter turn, grown", 1.5708f, 1.7f, 1.7f, 60, 50, {}, {0, 0, 120, 100}},
        {"turned and tinted", 2.4f, 1.2f, 0.9f, 57.3f, 44.8f, {200, 90, 255, 170}, {0, 0, 120, 100}},
        {"mirrored and shrunk", 0.0f, -0.6f, 0.75f, 30, 30, {}, {0, 0, 120, 100}},
        {"upside down, stretched wide", 0.0f, 2.6f, -1.0f, 62, 70, {255, 255, 255, 128}, {0, 0, 120, 100}},
        {"over the left edge", 0.7f, 1.4f, 1.4f, 4, 50, {}, {0, 0, 120, 100}},
        {"clipped to a box", 0.3f, 2.0f, 2.0f, 60, 50, {}, {40, 31, 37, 23}},
    };
    Picture pic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start out identical. Only screen is drawn on, and before keeps the old pixels for
        // the expected blend and for spotting stray writes.
        Screen screen, before;
        const float w = Picture::kW * c.sx, h = Picture::kH * c.sy;
        const float cs = std::cos(c.angle), sn = std::sin(c.angle);
        auto place = [&](float x, float y) {  // picture-centred offsets to the screen
            return std::pair<float, float>{c.cx + x * cs - y * sn, c.cy + x * sn + y * cs};
        };
        // Three corners fix the parallelogram. With a negative scale the picture's left corners
        // land on the right: for "mirrored and shrunk" w is -22.2, so the top-left corner is at x
        // = 41.1 and the top-right at 18.9.
        auto [tlx, tly] = place(-w / 2, -h / 2);
        auto [trx, try_] = place(w / 2, -h / 2);
        auto [blx, bly] = place(-w / 2, h / 2);
        pf::sdl::blendQuad(screen.target(c.clip), pic.source(), tlx, tly, trx, try_, blx, bly, c.tint);
        int worst = 0, changedOutside = 0, covered = 0;
        for (int y = 0; y < Screen::kH; ++y)
            for (int x = 0; x < Screen::kW; ++x) {
                // Texel coordinates of this pixel's centre.
                const float px = x + 0.5f - c.cx, py = y + 0.5f - c.cy;
                // Undoes place(): the rotation is turned back, then dividing by the signed w and h
                // undoes scale and mirroring together, so u runs from 0 to kW either way.
                const float lx = px * cs + py * sn, ly = -px * sn + py * cs;
                const float u = (lx / w + 0.5f) * Picture::kW, v = (ly / h + 0.5f) * Picture::kH;
                const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                // Pixels within a hair of the edge may go either way.
                const float eu = std::fabs(Picture::kW / w) * 0.01f + 1e-3f, ev = std::fabs(Picture::kH / h) * 0.01f + 1e-3f;
                // The margin is about a hundredth of a screen pixel, measured in texels. Pixels
                // that fall between inside and outside are not judged, unless the clip excludes
                // them, in which case they must not change.
                const bool inside = u >= eu && u < Picture::kW - eu && v >= ev && v < Picture::kH - ev;
                const bool outside = u < -eu || u >= Picture::kW + eu || v < -ev || v >= Picture::kH + ev;
                const std::uint32_t got = screen.pixels[y * Screen::kW + x], was = before.pixels[y * Screen::kW + x];
                if (inside && inClip) {
                    ++covered;
                    worst = std::max(worst, worstChannel(over(pic.sample(u, v), unpack(was), c.tint), got));
                } else if ((outside || !inClip) && got != was) {
                    ++changedOutside;
                }
            }
        // Guards against a case that passes because hardly any pixel was compared.
        EXPECT_GT(covered, 50);
        EXPECT_LE(worst, 3) << "a channel off by more than rounding";
        EXPECT_EQ(changedOutside, 0);
    }
}

// A straight copy puts each texel on one pixel, mirrored as asked, tinted,
// and clipped: exactly, since it is the path nearly every sprite takes.
TEST(PixelBlitTest, CopiesPlaceEveryTexelOnOnePixel) {
    // Here x and y are the top-left corner of the copy on the screen, not its centre, and may be
    // negative.
    struct Case {
        const char* name;
        int x, y;
        bool flipX, flipY;
        Tint tint;
        SDL_Rect clip;
    } cases[] = {
        {"as it is", 10, 12, false, false, {}, {0, 0, 120, 100}},
        {"mirrored both ways", 40, 30, true, true, {}, {0, 0, 120, 100}},
        {"tinted, half through", 70, 50, false, true, {255, 80, 40, 128}, {0, 0, 120, 100}},
        {"over the top-left corner", -15, -9, true, false, {}, {0, 0, 120, 100}},
        {"clipped to a box", 20, 20, false, false, {}, {31, 27, 13, 9}},
    };
    Picture pic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen, before;
        pf::sdl::blendCopy(screen.target(c.clip), pic.source(), c.x, c.y, c.flipX, c.flipY, c.tint);
        int worst = 0, changedOutside = 0;
        for (int y = 0; y < Screen::kH; ++y)
            for (int x = 0; x < Screen::kW; ++x) {
                const int u = x - c.x, v = y - c.y;
                const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                const std::uint32_t got = screen.pixels[y * Screen::kW + x], was = before.pixels[y * Screen::kW + x];
                // Nothing may change here. Leaving the loop early also keeps u and v inside the
                // picture for the texel lookup below.
                if (u < 0 || v < 0 || u >= Picture::kW || v >= Picture::kH || !inClip) {
                    if (got != was) ++changedOutside;
                    continue;
                }
                // Mirroring reads from the far end: with 37 columns, u = 0 takes texel 36 and u =
                // 36 takes texel 0.
                const int su = c.flipX ? Picture::kW - 1 - u : u, sv = c.flipY ? Picture::kH - 1 - v : v;
                const Px s = unpack(pic.page[(2 + sv) * Picture::kPitch + 3 + su]);
                worst = std::max(worst, worstChannel(over(s, unpack(was), c.tint), got));
            }
        EXPECT_LE(worst, 1);
        EXPECT_EQ(changedOutside, 0);
    }
}

// A picture's spans say where it holds colour: the runs of each row lie in
// order inside the row, opaque runs are wholly opaque, and what lies between
// runs is clear. Blending by the spans gives exactly the pixels blending every
// pixel does, under any mirroring, tint and clip.
TEST(PixelBlitTest, BlendingByTheSpansGivesTheSamePixels) {
    // Pictures the way sprites come out: wide clear margins, an opaque middle,
    // soft edges; thin opaque stripes and short clear gaps; added light (colour
    // without alpha); nothing at all; opaque all over.
    struct Art {
        const char* name;
        std::uint32_t (*at)(int x, int y);
    } arts[] = {
        {"a soft disc in clear margins",
         [](int x, int y) -> std::uint32_t {
             const float dx = (x - 20.0f) / 12.0f, dy = (y - 14.0f) / 10.0f;
             // Opaque up to half the radius and clear from one and a half, so across the middle
             // row colour reaches about 18 pixels either side of x = 20 and leaves clear margins.
             const int a = static_cast<int>(std::clamp(1.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 255);
             return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(a * (x * 5 % 256) / 255) << 16) |
                    static_cast<std::uint32_t>(a * 120 / 255);
         }},
        {"stripes and short gaps",
         [](int x, int y) -> std::uint32_t {
             // A 13-pixel cycle: three clear, two half covered, then eight opaque, the last in
             // another colour. The y / 3 term shifts it by one pixel every three rows, so runs
             // start and end at varying columns and are cut at the row's ends.
             const int k = (x + y / 3) % 13;
             return k < 3 ? 0u : k < 5 ? 0x80402010u : k < 12 ? 0xff000000u | static_cast<std::uint32_t>(x * 6) : 0xff112233u;
         }},
        {"added light", [](int x, int y) -> std::uint32_t { return (x + y) % 4 ? 0x00302010u : 0u; }},
        {"nothing", [](int, int) -> std::uint32_t { return 0; }},
        {"opaque all over", [](int x, int y) -> std::uint32_t { return 0xff000000u | static_cast<std::uint32_t>(x * 3 + y); }},
    };
    // The tints matter to the opaque runs: at alpha 128 even an opaque texel has to be blended
    // with what is below it.
    struct Placing {
        const char* name;
        int x, y;
        bool flipX, flipY;
        Tint tint;
        SDL_Rect clip;
    } placings[] = {
        {"as it is", 10, 12, false, false, {}, {0, 0, 120, 100}},
        {"mirrored across", 40, 30, true, false, {}, {0, 0, 120, 100}},
        {"mirrored both ways, tinted", 40, 30, true, true, {90, 200, 255, 255}, {0, 0, 120, 100}},
        {"half through", 70, 50, false, true, {255, 255, 255, 128}, {0, 0, 120, 100}},
        {"over the left edge, mirrored", -17, 60, true, false, {}, {0, 0, 120, 100}},
        {"over the right edge", 100, 5, false, false, {}, {0, 0, 120, 100}},
        {"clipped to a box, mirrored", 20, 20, true, false, {}, {31, 27, 13, 9}},
    };
    constexpr int kW = 41, kH = 29, kPitch = 50;
    for (const Art& art : arts) {
        SCOPED_TRACE(art.name);
        std::vector<std::uint32_t> page(kPitch * (kH + 3), 0xdeadbeefu);  // around the picture: not to be read
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) page[(1 + y) * kPitch + 2 + x] = art.at(x, y);
        // The picture's top-left texel, one row down and two columns in. It must agree with the
        // rectangle given to PixelSource below.
        const std::uint32_t* first = page.data() + kPitch + 2;
        pf::sdl::PictureSpans spans;
        spans.compute(first, kW, kH, kPitch);
        ASSERT_EQ(spans.rows(), kH);
        for (int y = 0; y < kH; ++y) {
            // The column up to which this row is accounted for; it moves to the end of each run in
            // turn.
            int covered = 0;
            // Row y owns the runs from rowStart[y] up to but not including rowStart[y + 1], so
            // rowStart holds one entry more than there are rows. A clear row has two equal entries
            // and no runs.
            for (std::uint32_t k = spans.rowStart[y]; k < spans.rowStart[y + 1]; ++k) {
                const auto& r = spans.runs[k];
                // Runs may touch, as when a soft run leads straight into an opaque one, but may
                // not overlap.
                ASSERT_LE(covered, r.x0) << "in order, apart, row " << y;
                ASSERT_LT(r.x0, r.x1);
                ASSERT_LE(r.x1, kW);
                // Clear means the whole pixel is 0, not just its alpha. The added light has colour
                // at alpha 0 and would be lost if it were left out of the runs.
                for (int x = covered; x < r.x0; ++x) ASSERT_EQ(first[y * kPitch + x], 0u) << "clear between runs";
                if (r.opaque) {
                    for (int x = r.x0; x < r.x1; ++x) ASSERT_EQ(first[y * kPitch + x] >> 24, 255u) << "opaque run";
                }
                covered = r.x1;
            }
            for (int x = covered; x < kW; ++x) ASSERT_EQ(first[y * kPitch + x], 0u) << "clear after the last run";
        }
        const PixelSource plain{page.data(), kPitch, {2, 1, kW, kH}};
        PixelSource bySpans = plain;
        // Only the pointer is stored, so spans has to outlive bySpans.
        bySpans.spans = &spans;
        for (const Placing& p : placings) {
            SCOPED_TRACE(p.name);
            Screen want, got;
            pf::sdl::blendCopy(want.target(p.clip), plain, p.x, p.y, p.flipX, p.flipY, p.tint);
            pf::sdl::blendCopy(got.target(p.clip), bySpans, p.x, p.y, p.flipX, p.flipY, p.tint);
            int differing = 0;
            // Compares whole pixels over the entire screen with no tolerance, so stray writes
            // outside the picture or the clip are counted too.
            for (std::size_t i = 0; i < want.pixels.size(); ++i) differing += want.pixels[i] != got.pixels[i];
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
