#include "platform/sdl/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/sdl/SpriteCache.h"

namespace {

using pf::sdl::Atlas;
using pf::sdl::AtlasImage;
using pf::sdl::Painter;
using pf::sdl::SpriteArt;
using pf::sdl::SpriteCache;

/// The largest difference of one channel between two pixels.
int channelDifference(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift = 8; shift < 32; shift += 8)
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return d;
}

class AtlasPictureTest : public ::testing::TestWithParam<Atlas::Mode> {};

// Every id the art table holds (and an unknown one, which shows the fallback),
// at a small, a middle and a large size, packed into one atlas and drawn from
// it: each must look as the same art painted on its own at the same place.
TEST_P(AtlasPictureTest, EverySpriteIdLooksAsDrawnAlone) {
    std::vector<std::string> ids;
    for (const auto& e : SpriteArt::entries()) ids.push_back(e.id);
    ids.push_back("no/such/sprite");
    for (float size : {22.0f, 60.0f, 150.0f}) {
        SCOPED_TRACE(size);
        const int step = SpriteCache::sizeStep(size);
        const int tw = static_cast<int>(std::ceil(SpriteCache::stepPixels(step) * (1 + 2 * SpriteCache::kMargin)));
        const float box = static_cast<float>(tw) / (1 + 2 * SpriteCache::kMargin);
        const int cell = tw + 2, cols = std::max(1, 1400 / cell);
        const int rows = (static_cast<int>(ids.size()) + cols - 1) / cols;
        sdltest::Canvas packed(cols * cell, rows * cell);
        Painter painter(packed.renderer());
        if (GetParam() == Atlas::Mode::Pixels) {
            ASSERT_TRUE(painter.drawIntoPixels(packed.surface()));
        }
        SpriteCache cache(packed.renderer(), GetParam());
        // The art of each id painted on its own, on a canvas of the room a picture of it has.
        std::vector<pf::sdl::RgbaImage> alone;
        for (const std::string& id : ids) {
            sdltest::Canvas own(tw, tw);
            Painter reference(own.renderer());
            const float c = static_cast<float>(tw) * 0.5f;
            const pf::sdl::SpriteArtEntry* entry = SpriteArt::find(id);
            if (entry && entry->stretchable) {
                reference.setTransform({1, 0, 0, -1, c, c});
                SpriteArt::drawInBox(reference, id, {-box * 0.5f, -box * 0.5f}, {box * 0.5f, box * 0.5f}, 1.0f);
            } else {
                reference.setTransform({box, 0, 0, -box, c, c});
                SpriteArt::draw(reference, id);
            }
            reference.flush();
            alone.push_back(own.image());
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The picture's pixel grid on the canvas's: its top-left corner on a whole pixel.
            const float cx = static_cast<float>((static_cast<int>(i) % cols) * cell + 1) + static_cast<float>(tw) * 0.5f;
            const float cy = static_cast<float>((static_cast<int>(i) / cols) * cell + 1) + static_cast<float>(tw) * 0.5f;
            const SpriteCache::Entry* e = cache.get(ids[i], size, size);
            ASSERT_NE(e, nullptr) << ids[i];
            const pf::sdl::Affine a{box, 0, 0, -box, cx, cy};
            const pf::Vec2 tl = a.apply({e->artMin.x, e->artMax.y}), tr = a.apply(e->artMax), bl = a.apply(e->artMin);
            if (GetParam() == Atlas::Mode::Pixels) {
                painter.image(e->image, {tl.x, tl.y}, {tr.x, tr.y}, {bl.x, bl.y}, pf::Color::white());
            } else {
                // A plain copy of the page's rectangle: the software renderer's
                // own triangle drawing is not what is tested here.
                const SDL_Rect dst{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)), e->image.rect.w,
                                   e->image.rect.h};
                SDL_RenderCopy(packed.renderer(), e->image.texture, &e->image.rect, &dst);
            }
        }
        painter.flush();
        const auto got = packed.image();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const int x0 = (static_cast<int>(i) % cols) * cell, y0 = (static_cast<int>(i) / cols) * cell;
            const pf::sdl::RgbaImage& want = alone[i];
            int worst = 0, off = 0, shown = 0;
            for (int y = 0; y < tw; ++y)
                for (int x = 0; x < tw; ++x) {
                    const std::uint32_t g = got.at(x0 + 1 + x, y0 + 1 + y);
                    const int d = channelDifference(want.at(x, y), g);
                    worst = std::max(worst, d);
                    if (d > 4) ++off;
                    if ((want.at(x, y) | 0xff) != 0x14161eff) ++shown;
                }
            // Nothing lands in the gap between pictures.
            for (int k = 0; k < cell; ++k)
                for (std::uint32_t g : {got.at(x0 + k, y0), got.at(x0, y0 + k)}) worst = std::max(worst, channelDifference(g, 0x14161eff));
            EXPECT_LE(worst, 12) << ids[i];
            EXPECT_LE(off, cell / 4) << ids[i] << ": " << off << " pixels differ";
            EXPECT_GT(shown, 0) << ids[i];
        }
        EXPECT_GT(cache.size(), ids.size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, AtlasPictureTest, ::testing::Values(Atlas::Mode::Texture, Atlas::Mode::Pixels),
                         [](const auto& info) { return info.param == Atlas::Mode::Pixels ? "Pixels" : "Texture"; });

std::vector<std::uint32_t> solid(int w, int h, std::uint32_t argb) {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), argb);
}

/// Whether every pixel of the image holds the colour (the atlas stores pixels premultiplied).
bool holds(const AtlasImage& img, std::uint32_t premultiplied) {
    for (int y = 0; y < img.rect.h; ++y)
        for (int x = 0; x < img.rect.w; ++x)
            if (img.pixels[static_cast<std::ptrdiff_t>(img.rect.y + y) * img.pitch + img.rect.x + x] != premultiplied)
                return false;
    return true;
}

/// Whether two pictures share a pixel in memory, wherever their pages put them.
bool overlap(const AtlasImage& a, const AtlasImage& b) {
    for (int ya = 0; ya < a.rect.h; ++ya) {
        const std::uint32_t* a0 = a.pixels + static_cast<std::ptrdiff_t>(a.rect.y + ya) * a.pitch + a.rect.x;
        for (int yb = 0; yb < b.rect.h; ++yb) {
            const std::uint32_t* b0 = b.pixels + static_cast<std::ptrdiff_t>(b.rect.y + yb) * b.pitch + b.rect.x;
            if (a0 < b0 + b.rect.w && b0 < a0 + a.rect.w) return true;
        }
    }
    return false;
}

// A small atlas: pictures never overlap, a full atlas starts over (telling
// its owner), and a picture larger than a page still gets somewhere.
TEST(AtlasTest, PacksWithoutOverlapStartsOverWhenFullAndTakesOversizedPictures) {
    Atlas atlas(nullptr, Atlas::Mode::Pixels, 64, 2);
    std::vector<AtlasImage> live;
    std::vector<std::uint32_t> colours;
    bool everEmptied = false;
    for (int i = 0; i < 30; ++i) {
        const std::uint32_t c = 0xff000000u | static_cast<std::uint32_t>(i * 0x080808);
        auto px = solid(20 + i % 3, 18, c);
        bool emptied = false;
        AtlasImage img = atlas.add(px.data(), 20 + i % 3, 18, 20 + i % 3, Atlas::Alpha::Straight, emptied);
        ASSERT_TRUE(img);
        if (emptied) {
            everEmptied = true;
            live.clear();
            colours.clear();
        }
        for (const AtlasImage& other : live) EXPECT_FALSE(overlap(other, img)) << i;
        live.push_back(img);
        colours.push_back(c);
        for (std::size_t k = 0; k < live.size(); ++k) EXPECT_TRUE(holds(live[k], colours[k])) << "picture " << k << " after " << i;
    }
    EXPECT_TRUE(everEmptied) << "30 pictures of 20 x 18 cannot all fit two 64 x 64 pages";
    EXPECT_GE(atlas.generation(), 1);
    EXPECT_LE(atlas.pageCount(), 2u);

    // Half-transparent red is kept premultiplied.
    auto red = solid(3, 3, 0x80ff0000u);
    bool emptied = false;
    AtlasImage r = atlas.add(red.data(), 3, 3, 3, Atlas::Alpha::Straight, emptied);
    EXPECT_TRUE(holds(r, 0x80800000u));

    auto wide = solid(100, 5, 0xff00ff00u);
    AtlasImage big = atlas.add(wide.data(), 100, 5, 100, Atlas::Alpha::Straight, emptied);
    ASSERT_TRUE(big);
    EXPECT_EQ(big.rect.w, 100);
    EXPECT_TRUE(holds(big, 0xff00ff00u));

    AtlasImage white = atlas.white();
    ASSERT_TRUE(white);
    EXPECT_TRUE(holds(white, 0xffffffffu));
}

// Large art swept over the screen (sizes changing every frame) is drawn from
// a picture of a nearby size instead of being made again each frame; the
// exact picture comes once the size holds, or never where the stand-in's
// flat middle is all that shows.
TEST(SpriteCacheTest, LargeArtChangingSizeUsesAStandInUntilItHolds) {
    SpriteCache cache(nullptr, Atlas::Mode::Pixels);
    auto askAt = [&](float px, const std::function<bool(const SpriteCache::Entry&)>& hides = {}) {
        cache.beginFrame();
        return cache.get("ui/circle", px, px, hides);
    };
    ASSERT_NE(askAt(500), nullptr);
    const std::size_t first = cache.made();
    // Growing by a tenth a frame: pictures within half again of the asked size stand in.
    struct Step {
        float px;
        bool makes;
    } steps[] = {{550, false}, {605, false}, {665, false}, {732, false}, {805, true}, {885, false}};
    std::size_t made = first;
    for (const Step& s : steps) {
        const SpriteCache::Entry* e = askAt(s.px);
        ASSERT_NE(e, nullptr) << s.px;
        EXPECT_EQ(cache.made() - made, s.makes ? 1u : 0u) << s.px;
        made = cache.made();
    }
    // Held for a frame: now the exact picture, and then no more.
    const SpriteCache::Entry* held = askAt(885);
    EXPECT_EQ(cache.made(), made + 1);
    EXPECT_EQ(askAt(885), held);
    EXPECT_EQ(cache.made(), made + 1);

    // A round picture has an opaque middle of one colour; when that middle
    // hides everything around it, the stand-in serves even once the size holds.
    ASSERT_TRUE(held->hasOpaque());
    EXPECT_TRUE(held->flat);
    EXPECT_GT(held->opaqueMax.x - held->opaqueMin.x, 0.6f) << "about the square inside the circle";
    EXPECT_LT(held->opaqueMax.x - held->opaqueMin.x, 0.75f);
    const auto covers = [](const SpriteCache::Entry&) { return true; };
    made = cache.made();
    askAt(1000, covers);
    EXPECT_EQ(askAt(1000, covers), askAt(1000, covers));
    EXPECT_EQ(cache.made(), made) << "the middle is all that shows: no picture needed";
    askAt(1000);
    EXPECT_EQ(cache.made(), made + 1) << "its edges show: the exact picture";
}

}  // namespace
