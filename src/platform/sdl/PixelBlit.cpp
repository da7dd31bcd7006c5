/*
 * Blends pictures and solid rectangles into a 32-bit pixel surface with SSE2 arithmetic, and with
 * AVX2 where the processor has it. Each entry point first cuts its work to the clip rectangle,
 * then goes down the target row by row. Unscaled copies pass whole rows, or only a row's coloured
 * runs, to a row blender; sloped or resized pictures map target pixels back into the source and
 * sample them there. Source colour is premultiplied by the time it is blended, so the same
 * source-over formula serves every path. The AVX2 paths follow the arithmetic of the narrower ones
 * and leave them the pixels that do not fill a group of eight.
 */
#include "platform/sdl/PixelBlit.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace pf::sdl {

namespace {

// Channels are 16-bit lanes, four to a pixel (B, G, R, A in memory order).

/// x * y / 255, rounded, for lanes up to 255: (t * 257) >> 16 with t = x * y + 128.
inline __m128i mul255(__m128i x, __m128i y) {
    // The largest sum is 255 * 255 + 128 = 65153, which still fits an unsigned 16-bit lane, so the
    // low half of the product is enough and the high multiply must be the unsigned one. For 200 *
    // 100: t = 20128, and 20128 * 257 >> 16 = 78.
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Copies lane 3 of each of the two pixels over all four of its lanes; one shuffle handles the low
// pixel, the other the high one.
inline __m128i alphaLanes(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

/// Premultiplied source over destination.
inline __m128i over(__m128i s, __m128i d) {
    // With premultiplied input no source channel exceeds its alpha, so the sum stays within 255.
    // Alpha 128 and channel 64 over 200 gives 64 + 200 * 127 / 255 = 64 + 100 = 164.
    return _mm_add_epi16(s, mul255(d, _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(s))));
}

/// The tint as lanes to multiply a premultiplied pixel with.
inline __m128i tintLanes(Tint t) {
    // A premultiplied pixel that is faded must lose colour along with alpha, so the tint's alpha
    // is folded into its colour factors. The 127 rounds to nearest: 200 at alpha 128 becomes 25727
    // / 255 = 100.
    auto pm = [&](int c) { return static_cast<short>((c * t.a + 127) / 255); };
    // The intrinsic takes the highest lane first, so A, R, G, B here puts B in lane 0, matching
    // unpacked pixels. The set is written twice because a register holds two pixels.
    return _mm_set_epi16(static_cast<short>(t.a), pm(t.r), pm(t.g), pm(t.b), static_cast<short>(t.a), pm(t.r),
                         pm(t.g), pm(t.b));
}

// Turns pixels 0 1 2 3 into 3 2 1 0; the bytes inside each pixel keep their order.
inline __m128i reverse4(__m128i v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }

/// One row: n destination pixels from src (read forwards or, mirrored, backwards from src).
void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n, bool mirrored, __m128i tint, bool tinted,
              bool opaqueTint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Mirrored, destination pixel i takes src[-i], so the load starts three pixels lower and
        // is then reversed. At i = 4 it reads src[-7] to src[-4] and puts src[-4] first.
        __m128i s = mirrored ? reverse4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3)))
                             : _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Blending a clear source would give the destination back unchanged, so neither a read nor
        // a write of it is needed.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;  // all clear
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask)) == 0xffff;
        // Only when all four pixels and the tint have alpha 255 does nothing of the destination
        // show through; it is then overwritten without being read. A coloured tint still has to be
        // multiplied in.
        if (opaque && opaqueTint) {
            if (tinted)
                s = _mm_packus_epi16(mul255(_mm_unpacklo_epi8(s, zero), tint), mul255(_mm_unpackhi_epi8(s, zero), tint));
            _mm_storeu_si128(out, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(out);
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        if (tinted) {
            slo = mul255(slo, tint);
            shi = mul255(shi, tint);
        }
        __m128i lo = over(slo, _mm_unpacklo_epi8(d, zero));
        __m128i hi = over(shi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
    // The last zero to three pixels go one at a time with the same helpers, so a pixel's result
    // does not depend on which loop reached it.
    for (; i < n; ++i) {
        std::uint32_t sp = mirrored ? src[-i] : src[i];
        if (sp == 0) continue;
        __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(sp)), zero);
        if (tinted) s = mul255(s, tint);
        __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[i])), zero);
        // Packing narrows the lanes back to bytes, and the low 32 bits are the one pixel of
        // interest.
        dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(over(s, d), zero)));
    }
}

// The same row eight pixels at a time, where the processor has AVX2.
__attribute__((target("avx2"))) inline __m256i mul255x8(__m256i x, __m256i y) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// The eight-pixel form of over(). The shuffles work inside each 128-bit half, which suits lanes
// that hold whole pixels.
__attribute__((target("avx2"))) inline __m256i overx8(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_add_epi16(s, mul255x8(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
}

// Must be called only where kHaveAvx2 is true, since its instructions do not exist on other
// processors. The parameters mean the same as for blendRow, which finishes the row.
__attribute__((target("avx2"))) void blendRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int n, bool mirrored,
                                                   __m128i tint128, bool tinted, bool opaqueTint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    // Reversing eight pixels moves some across the 128-bit halves, so it takes a full permute with
    // this index table rather than a shuffle.
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i tint = _mm256_broadcastsi128_si256(tint128);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // The mirrored load begins seven pixels below src - i, so that after the reversal src[-i]
        // comes first.
        __m256i s = mirrored
                        ? _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - i - 7)), reverse)
                        : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, s)) continue;  // all clear
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        // The byte mask has 32 bits here, so all eight alphas being 255 shows as -1.
        const bool opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), alphaMask)) == -1;
        // Unpacking and packing stay within 128-bit halves, so pixel order is kept.
        __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
        // The tint comes before the opaque test because both the shortcut and the full blend use
        // the tinted lanes.
        if (tinted) {
            slo = mul255x8(slo, tint);
            shi = mul255x8(shi, tint);
        }
        if (opaque && opaqueTint) {
            _mm256_storeu_si256(out, tinted ? _mm256_packus_epi16(slo, shi) : s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(out);
        _mm256_storeu_si256(out, _mm256_packus_epi16(overx8(slo, _mm256_unpacklo_epi8(d, zero)),
                                                     overx8(shi, _mm256_unpackhi_epi8(d, zero))));
    }
    // Hands over the remaining one to seven pixels. A mirrored source continues downwards, hence
    // src - i. A run of 13 is done as 8 here, then 4 and 1 in blendRow.
    if (i < n) blendRow(dst + i, mirrored ? src - i : src + i, n - i, mirrored, tint128, tinted, opaqueTint);
}

// Tested once and kept, so choosing a path costs the drawing functions only a branch.
const bool kHaveAvx2 = __builtin_cpu_supports("avx2");

/// The clip rectangle inside the target.
SDL_Rect clipOf(const PixelTarget& t) {
    // The caller's clip may reach past the surface; intersecting it with the full size keeps later
    // row and column offsets inside the target.
    SDL_Rect full{0, 0, t.width, t.height}, out{};
    // No overlap gives an empty rectangle, which the callers' own range tests then turn into an
    // early return.
    if (!SDL_IntersectRect(&full, &t.clip, &out)) return {0, 0, 0, 0};
    return out;
}

// Same rounding as tintLanes, but packed into one ARGB pixel: white at alpha 128 becomes
// 0x80808080.
std::uint32_t premultiplied(Tint c) {
    auto pm = [&](int v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
    return (static_cast<std::uint32_t>(c.a) << 24) | (pm(c.r) << 16) | (pm(c.g) << 8) | pm(c.b);
}

}  // namespace

void blendCopy(const PixelTarget& target, const PixelSource& source, int x, int y, bool flipX, bool flipY, Tint tint) {
    if (!target.pixels || !source.pixels || tint.a == 0) return;
    const SDL_Rect clip = clipOf(target);
    const int w = source.rect.w, h = source.rect.h;
    // The visible part is the half-open range x0 to x1, y0 to y1 in target pixels; the source
    // offsets below are derived from it, so clipping on the left or top also skips source columns
    // or rows.
    const int x0 = std::max(x, clip.x), x1 = std::min(x + w, clip.x + clip.w);
    const int y0 = std::max(y, clip.y), y1 = std::min(y + h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    const bool tinted = !tint.white();
    const __m128i tl = tintLanes(tint);
    // The last argument depends on alpha alone: a coloured tint at full alpha still lets opaque
    // pixels overwrite the target.
    auto blend = [&](std::uint32_t* out, const std::uint32_t* from, int n, bool mirrored) {
        if (kHaveAvx2) blendRowAvx2(out, from, n, mirrored, tl, tinted, tint.a == 255);
        else blendRow(out, from, n, mirrored, tl, tinted, tint.a == 255);
    };
    // The runs are indexed by source row, so they are used only if their row count matches the
    // picture's height; otherwise whole rows are blended.
    const PictureSpans* spans = source.spans && source.spans->rows() == h ? source.spans : nullptr;
    for (int py = y0; py < y1; ++py) {
        const int sy = flipY ? h - 1 - (py - y) : py - y;
        // The row offset is widened before the multiplication so that a large page cannot overflow
        // int.
        const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(source.rect.y + sy) * source.pitch + source.rect.x;
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(py) * target.pitch;
        if (!spans) {
            // Mirrored, the first visible target pixel takes a column counted from the right edge,
            // and blending walks left from there. With w = 10 and two pixels clipped on the left
            // it starts at column 7.
            const int sx = flipX ? w - 1 - (x0 - x) : x0 - x;
            blend(out + x0, row + sx, x1 - x0, flipX);
            continue;
        }
        // The source columns the clip leaves, then the row's runs within them.
        const int s0 = flipX ? w - (x1 - x) : x0 - x, s1 = flipX ? w - (x0 - x) : x1 - x;
        // rowStart gives the index of a row's first run, and the next row's entry ends it; equal
        // entries mean an empty row, and the loop does nothing.
        const std::uint32_t end = spans->rowStart[static_cast<std::size_t>(sy) + 1];
        for (std::uint32_t k = spans->rowStart[static_cast<std::size_t>(sy)]; k < end; ++k) {
            const PictureSpans::Run& run = spans->runs[k];
            // Keeps the part of the run that the clip leaves, in source columns; a run wholly
            // outside comes out empty and is skipped.
            const int a = std::max<int>(run.x0, s0), b = std::min<int>(run.x1, s1);
            if (a >= b) continue;
            const int n = b - a;
            if (!flipX) {
                // An opaque run without tint replaces the target exactly, so plain copying gives
                // the same pixels as blending.
                if (run.opaque && !tinted) std::copy_n(row + a, n, out + x + a);
                else blend(out + x + a, row + a, n, false);
            } else {
                // Source column c lands on x + w - 1 - c.
                std::uint32_t* to = out + x + w - b;
                // The run's last column, b - 1, lands leftmost. With x = 100, w = 10 and columns 2
                // to 4, writing starts at 105 and takes columns 4, 3, 2.
                if (run.opaque && !tinted) std::reverse_copy(row + a, row + b, to);
                else blend(to, row + b - 1, n, true);
            }
        }
    }
}

void blendFill(const PixelTarget& target, SDL_Rect rect, Tint color) {
    if (!target.pixels || color.a == 0) return;
    const SDL_Rect clip = clipOf(target);
    SDL_Rect r{};
    if (!SDL_IntersectRect(&rect, &clip, &r)) return;
    // The colour arrives with straight alpha, while over() and the stored pixels need it
    // premultiplied.
    const std::uint32_t c = premultiplied(color);
    if (color.a == 255) {
        for (int py = r.y; py < r.y + r.h; ++py)
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(py) * target.pitch + r.x, r.w, c);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    // Two copies of the colour fill the register, so the same value serves both halves of each
    // group of four.
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), zero);
    for (int py = r.y; py < r.y + r.h; ++py) {
        std::uint32_t* d = target.pixels + static_cast<std::ptrdiff_t>(py) * target.pitch + r.x;
        int i = 0;
        for (; i + 4 <= r.w; i += 4) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i lo = over(s, _mm_unpacklo_epi8(v, zero)), hi = over(s, _mm_unpackhi_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
        }
        // Finishes the up to three pixels at the row's right end.
        for (; i < r.w; ++i) {
            __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[i])), zero);
            d[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(over(s, v), zero)));
        }
    }
}

namespace {
/// The x range [a, b) of pixels (centres x + 0.5) where lo <= f0 + df * (x + 0.5 - x0) < hi.
bool span(float f0, float df, float lo, float hi, int x0, int& a, int& b) {
    // The coordinate hardly changes along the row, and dividing by df would blow up. The row is
    // then wholly in or wholly out, and a and b stay as they were.
    if (std::fabs(df) < 1e-9f) {
        if (f0 < lo || f0 >= hi) return false;
        return true;
    }
    float t0 = (lo - f0) / df, t1 = (hi - f0) / df;
    // A falling coordinate meets hi before lo, so the ends are swapped to keep t0 the smaller.
    if (t0 > t1) std::swap(t0, t1);
    // Pixel k (offset from x0) has its centre at t = k; take the k with t0 <= k < t1.
    a = std::max(a, x0 + static_cast<int>(std::ceil(t0)));
    // Rounding both ends up keeps the range half-open: t0 = 2.3 and t1 = 5 give offsets 3 and 4.
    // Taking max and min against the incoming a and b lets successive calls narrow one range.
    b = std::min(b, x0 + static_cast<int>(std::ceil(t1)));
    return a < b;
}

// Bilinear sampling reaches up to one texel outside the picture, from -1 to its width or height.
// Clamping repeats the edge texel instead of picking up whatever lies beside the rectangle on the
// page.
inline std::uint32_t texel(const PixelSource& s, int x, int y) {
    x = std::clamp(x, 0, s.rect.w - 1);
    y = std::clamp(y, 0, s.rect.h - 1);
    return s.pixels[static_cast<std::ptrdiff_t>(s.rect.y + y) * s.pitch + s.rect.x + x];
}

/// Weights (0..256, one per pixel) as 16-bit lanes beside the pixels an
/// unpack of eight gathered pixels gives: lo for pixels 0 1 4 5, hi for 2 3 6 7.
__attribute__((target("avx2"))) inline void weightLanes(__m256i f, __m256i& lo, __m256i& hi) {
    // Doubles each weight into both 16-bit halves of its 32-bit lane; the unpacks then double that
    // again, giving one copy for each of a pixel's four channels.
    const __m256i both = _mm256_or_si256(f, _mm256_slli_epi32(f, 16));
    lo = _mm256_unpacklo_epi32(both, both);
    hi = _mm256_unpackhi_epi32(both, both);
}

/// (a * (256 - w) + b * w) >> 8 lane by lane; w1 = 256 - w.
__attribute__((target("avx2"))) inline __m256i lerpLanes(__m256i a, __m256i b, __m256i w, __m256i w1) {
    // The two weights add up to 256, so the sum is at most 255 * 256 = 65280 and fits an unsigned
    // lane; the shift must therefore be the logical one.
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, w1), _mm256_mullo_epi16(b, w)), 8);
}

/// Pixels x .. x + 8n - 1 of a row of blendQuad, eight at a time with AVX2
/// gathers: the same arithmetic as the loop there, lane by lane. (No fused
/// multiply-add, so every lane rounds as that loop does.)
__attribute__((target("avx2"))) void quadSpanAvx2(std::uint32_t* row, int x, int groups, int bx0, float u0, float v0,
                                                  float dudx, float dvdx, const PixelSource& src, __m128i tint128,
                                                  bool tinted) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_broadcastsi128_si256(tint128);
    const __m256 steps = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vu0 = _mm256_set1_ps(u0), vv0 = _mm256_set1_ps(v0);
    const __m256 vdu = _mm256_set1_ps(dudx), vdv = _mm256_set1_ps(dvdx), half = _mm256_set1_ps(0.5f);
    const __m256 k256 = _mm256_set1_ps(256.0f);
    const __m256i wMax = _mm256_set1_epi32(src.rect.w - 1), hMax = _mm256_set1_epi32(src.rect.h - 1);
    const __m256i one = _mm256_set1_epi32(1), w256 = _mm256_set1_epi16(256);
    const __m256i pitch = _mm256_set1_epi32(src.pitch);
    // Points at the rectangle's own top-left pixel, so the gather indices below can be counted
    // from the rectangle.
    const int* base = reinterpret_cast<const int*>(src.pixels + static_cast<std::ptrdiff_t>(src.rect.y) * src.pitch + src.rect.x);
    for (int g = 0; g < groups; ++g, x += 8) {
        // The offset is worked out anew from x - bx0 for each group, not accumulated, which avoids
        // drift and matches the single-pixel loop.
        const __m256 k = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x - bx0)), steps);
        const __m256 u = _mm256_sub_ps(_mm256_add_ps(vu0, _mm256_mul_ps(vdu, k)), half);
        const __m256 v = _mm256_sub_ps(_mm256_add_ps(vv0, _mm256_mul_ps(vdv, k)), half);
        // The floor must come before the conversion, which truncates toward zero: -0.3 has to give
        // texel -1, not 0, for the fraction to be right.
        const __m256 fu = _mm256_floor_ps(u), fv = _mm256_floor_ps(v);
        const __m256i ix = _mm256_cvttps_epi32(fu), iy = _mm256_cvttps_epi32(fv);
        // For a tiny negative u the fraction can round up to 1, giving a weight of 256; its
        // counterpart is then 0 and the blend still holds.
        const __m256i fx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(u, fu), k256));
        const __m256i fy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, fv), k256));
        // The same edge clamping as texel(), done on the indices before the gathers so that no
        // lane reads outside the rectangle.
        const __m256i x0 = _mm256_max_epi32(zero, _mm256_min_epi32(ix, wMax));
        const __m256i x1 = _mm256_max_epi32(zero, _mm256_min_epi32(_mm256_add_epi32(ix, one), wMax));
        const __m256i r0 = _mm256_mullo_epi32(_mm256_max_epi32(zero, _mm256_min_epi32(iy, hMax)), pitch);
        const __m256i r1 = _mm256_mullo_epi32(_mm256_max_epi32(zero, _mm256_min_epi32(_mm256_add_epi32(iy, one), hMax)), pitch);
        const __m256i p00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x0), 4);
        const __m256i p10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x1), 4);
        const __m256i p01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x0), 4);
        const __m256i p11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x1), 4);
        if (_mm256_testz_si256(_mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11)),
                               _mm256_set1_epi32(-1)))
            continue;  // all clear
        __m256i wxLo, wxHi, wyLo, wyHi;
        weightLanes(fx, wxLo, wxHi);
        weightLanes(fy, wyLo, wyHi);
        const __m256i wx1Lo = _mm256_sub_epi16(w256, wxLo), wx1Hi = _mm256_sub_epi16(w256, wxHi);
        const __m256i wy1Lo = _mm256_sub_epi16(w256, wyLo), wy1Hi = _mm256_sub_epi16(w256, wyHi);
        // Blends across the upper and lower texel pairs first, then between the two results. Each
        // step drops its fraction, so changing the order could make these pixels differ from the
        // single-pixel loop's.
        __m256i sLo = lerpLanes(lerpLanes(_mm256_unpacklo_epi8(p00, zero), _mm256_unpacklo_epi8(p10, zero), wxLo, wx1Lo),
                           lerpLanes(_mm256_unpacklo_epi8(p01, zero), _mm256_unpacklo_epi8(p11, zero), wxLo, wx1Lo), wyLo,
                           wy1Lo);
        __m256i sHi = lerpLanes(lerpLanes(_mm256_unpackhi_epi8(p00, zero), _mm256_unpackhi_epi8(p10, zero), wxHi, wx1Hi),
                           lerpLanes(_mm256_unpackhi_epi8(p01, zero), _mm256_unpackhi_epi8(p11, zero), wxHi, wx1Hi), wyHi,
                           wy1Hi);
        if (tinted) {
            sLo = mul255x8(sLo, tint);
            sHi = mul255x8(sHi, tint);
        }
        __m256i* out = reinterpret_cast<__m256i*>(row + x);
        const __m256i d = _mm256_loadu_si256(out);
        // A clear sample leaves the pixel as it was: over() of nothing is exact.
        _mm256_storeu_si256(out, _mm256_packus_epi16(overx8(sLo, _mm256_unpacklo_epi8(d, zero)),
                                                     overx8(sHi, _mm256_unpackhi_epi8(d, zero))));
    }
}
}  // namespace

// Works backwards from the target: the quad's two edge vectors form a matrix, its inverse gives
// the source position of each pixel centre, and span() finds the part of each row that falls
// inside the picture. Rotation, scaling, skew and mirroring all come down to the four resulting
// steps.
void blendQuad(const PixelTarget& target, const PixelSource& source, float tlx, float tly, float trx, float try_,
               float blx, float bly, Tint tint) {
    if (!target.pixels || !source.pixels || tint.a == 0 || source.rect.w <= 0 || source.rect.h <= 0) return;
    const float w = static_cast<float>(source.rect.w), h = static_cast<float>(source.rect.h);
    // Target offset per source texel along u (across) and v (down).
    const float e1x = (trx - tlx) / w, e1y = (try_ - tly) / w;
    const float e2x = (blx - tlx) / h, e2y = (bly - tly) / h;
    const float det = e1x * e2y - e1y * e2x;
    // The determinant is the target area one texel covers. A quad flattened to a line has almost
    // none; there is nothing to draw and no inverse to divide by.
    if (std::fabs(det) < 1e-8f) return;
    // The fourth corner follows from the other three because the shape is a parallelogram; it is
    // needed only for the bounding box.
    const float brx = trx + blx - tlx, bry = try_ + bly - tly;
    const SDL_Rect clip = clipOf(target);
    int bx0 = static_cast<int>(std::floor(std::min({tlx, trx, blx, brx})));
    int bx1 = static_cast<int>(std::ceil(std::max({tlx, trx, blx, brx})));
    int by0 = static_cast<int>(std::floor(std::min({tly, try_, bly, bry})));
    int by1 = static_cast<int>(std::ceil(std::max({tly, try_, bly, bry})));
    bx0 = std::max(bx0, clip.x);
    by0 = std::max(by0, clip.y);
    bx1 = std::min(bx1, clip.x + clip.w);
    by1 = std::min(by1, clip.y + clip.h);
    if (bx0 >= bx1 || by0 >= by1) return;
    // The inverse matrix: how far u and v move for one target pixel right or down. At double size
    // e1x = e2y = 2 and det = 4, so dudx = 0.5, half a texel per pixel.
    const float dudx = e2y / det, dvdx = -e1y / det;
    const float dudy = -e2x / det, dvdy = e1x / det;
    const bool tinted = !tint.white();
    const __m128i zero = _mm_setzero_si128();
    const __m128i tl = tintLanes(tint);
    for (int py = by0; py < by1; ++py) {
        // u, v at the centre of pixel (bx0, py)
        const float px = static_cast<float>(bx0) + 0.5f - tlx, pyc = static_cast<float>(py) + 0.5f - tly;
        const float u0 = px * dudx + pyc * dudy, v0 = px * dvdx + pyc * dvdy;
        int a = bx0, b = bx1;
        // The second call narrows what the first one left, so a to b holds pixels whose centres
        // lie inside the picture in both u and v. Rows that miss it are skipped.
        if (!span(u0, dudx, 0, w, bx0, a, b) || !span(v0, dvdx, 0, h, bx0, a, b)) continue;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(py) * target.pitch;
        if (kHaveAvx2 && b - a >= 8) {
            const int groups = (b - a) / 8;
            quadSpanAvx2(row, a, groups, bx0, u0, v0, dudx, dvdx, source, tl, tinted);
            // Moves past the finished groups; the loop below takes the fewer than eight pixels
            // left, or the whole range without AVX2.
            a += groups * 8;
        }
        for (int x = a; x < b; ++x) {
            const float k = static_cast<float>(x - bx0);
            // Texel centres sit at half positions, so 0.5 is taken off before splitting into a
            // whole texel and a fraction.
            const float u = u0 + dudx * k - 0.5f, v = v0 + dvdx * k - 0.5f;
            const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
            // The fraction becomes a weight out of 256: u = 3.25 gives texel 3 and fx = 64, a
            // quarter of texel 4.
            const int fx = static_cast<int>((u - static_cast<float>(ix)) * 256.0f);
            const int fy = static_cast<int>((v - static_cast<float>(iy)) * 256.0f);
            // Bilinear on premultiplied pixels, in 8.8 fixed point.
            __m128i p00 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel(source, ix, iy))), zero);
            __m128i p10 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel(source, ix + 1, iy))), zero);
            __m128i p01 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel(source, ix, iy + 1))), zero);
            __m128i p11 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel(source, ix + 1, iy + 1))), zero);
            const __m128i wx = _mm_set1_epi16(static_cast<short>(fx)), wx1 = _mm_set1_epi16(static_cast<short>(256 - fx));
            const __m128i wy = _mm_set1_epi16(static_cast<short>(fy)), wy1 = _mm_set1_epi16(static_cast<short>(256 - fy));
            // With channels 100 and 200 and fx = 64 this gives (100 * 192 + 200 * 64) >> 8 = 125.
            __m128i top = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p00, wx1), _mm_mullo_epi16(p10, wx)), 8);
            __m128i bot = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p01, wx1), _mm_mullo_epi16(p11, wx)), 8);
            __m128i s = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, wy1), _mm_mullo_epi16(bot, wy)), 8);
            // A sample that comes out clear would leave the target pixel unchanged, so the tint
            // and the blend are skipped.
            if (_mm_cvtsi128_si32(_mm_packus_epi16(s, zero)) == 0) continue;
            if (tinted) s = mul255(s, tl);
            __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero);
            row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(over(s, d), zero)));
        }
    }
}

}  // namespace pf::sdl
