#include "platform/sdl/SceneDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "SdlTestSupport.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiModule.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/sdl/SpriteCache.h"
#include "support/TestEnv.h"

namespace {

using pf::sdl::SceneDrawer;

constexpr int kW = 320, kH = 180;

// Every drawing test runs twice: through the renderer (atlas textures in
// batched geometry) and blending pictures straight into the output's pixels.
enum class Output { Renderer, Pixels };

class SceneDrawerTest : public testenv::EngineTest, public ::testing::WithParamInterface<Output> {
protected:
    SceneDrawerTest() {
        pf::Application::resetForTests();
        pf::Application::setResolution(kW, kH, false);
        map.screenWidth = map.windowWidth = kW;
        map.screenHeight = map.windowHeight = kH;
        auto& cam = scene().create("Main Camera").addComponent<pf::Camera>();
        cam.orthographicSize = 4.5f;  // 9 units high: 20 pixels per unit
        cam.background = {0, 0, 0, 1};
    }
    ~SceneDrawerTest() override { pf::Application::resetForTests(); }
    pf::SpriteRenderer& sprite(const char* id, pf::Vec3 at, int order = 0) {
        auto& s = scene().create(id).addComponent<pf::SpriteRenderer>(id);
        s.object().setLocalPosition(at);
        s.sortingOrder = order;
        return s;
    }
    /// One frame of the scene; `configure` sets the painter up before it draws.
    pf::sdl::RgbaImage drawFrame(const std::function<void(pf::sdl::Painter&)>& configure = {}) {
        canvas.clear();
        pf::sdl::Painter painter(canvas.renderer());
        if (GetParam() == Output::Pixels) {
            EXPECT_TRUE(painter.drawIntoPixels(canvas.surface()));
        }
        if (configure) configure(painter);
        SceneDrawer drawer(painter);
        drawer.draw(engine, map);
        painter.flush();
        stats = drawer.lastStats();
        return canvas.image();
    }
    pf::sdl::ScreenMap map;
    sdltest::Canvas canvas{kW, kH};
    pf::sdl::DrawStats stats;
};

// Pixel of a world point: 20 pixels per unit, origin at the centre, y down.
std::pair<int, int> px(float x, float y) { return {static_cast<int>(160 + x * 20), static_cast<int>(90 - y * 20)}; }

TEST_P(SceneDrawerTest, SpritesLandWhereTheCameraSeesThemInSortingOrder) {
    sprite("ui/white", {-3, 2, 0}).color = {1, 0, 0, 1};
    auto& top = sprite("ui/white", {3, -2, 0}, 5);
    top.color = {0, 0, 1, 1};
    auto& under = sprite("ui/white", {3.3f, -2, 0}, 1);  // drawn first despite being created later
    under.color = {0, 1, 0, 1};
    driver.step();
    auto img = drawFrame();
    auto [rx, ry] = px(-3, 2);
    EXPECT_EQ(img.at(rx, ry), 0xff0000ffu);
    auto [bx, by] = px(3, -2);
    EXPECT_EQ(img.at(bx, by), 0x0000ffffu) << "the higher order draws on top";
    auto [gx, gy] = px(3.7f, -2);
    EXPECT_EQ(img.at(gx, gy), 0x00ff00ffu);
    EXPECT_EQ(img.at(5, 5), 0x000000ffu) << "background from the camera";
    EXPECT_EQ(stats.sprites, 3);
}

TEST_P(SceneDrawerTest, ColourAlphaFlipAndScaleApply) {
    auto& half = sprite("ui/white", {-4, 0, 0});
    half.color = {1, 1, 1, 0.5f};
    auto& wide = sprite("ui/white", {2, 0, 0});
    wide.object().setLocalScale({4, 1, 1});
    // A cursor arrow points into its top-left corner; flipped in x it points right.
    auto& arrow = sprite("cursor/arrow", {0, 3, 0});
    arrow.object().setLocalScale({5, 5, 1});
    arrow.flipX = true;
    driver.step();
    auto img = drawFrame();
    auto [hx, hy] = px(-4, 0);
    std::uint32_t c = img.at(hx, hy);
    EXPECT_NEAR(static_cast<int>(c >> 24), 128, 2) << "half-transparent white over black";
    auto [wx0, wy] = px(0.2f, 0);
    auto [wx1, wy1] = px(3.8f, 0);
    EXPECT_EQ(img.at(wx0, wy), 0xffffffffu);
    EXPECT_EQ(img.at(wx1, wy1), 0xffffffffu);
    // cursor/arrow is 0.4 units: scaled by 5 it spans 2 units; its tip sits at the box's top edge,
    // on the right after the flip.
    auto [tipR, tipY] = px(0.9f, 3.9f);
    auto [tipL, tipY2] = px(-0.9f, 3.9f);
    EXPECT_NE(img.at(tipR, tipY), 0x000000ffu);
    EXPECT_EQ(img.at(tipL, tipY2), 0x000000ffu);
}

TEST_P(SceneDrawerTest, InvisibleAndOffScreenThingsAreNotDrawn) {
    sprite("rock/gold/full", {0, 0, 0}).object().setActive(false);
    sprite("rock/gold/full", {1, 0, 0}).setEnabled(false);
    sprite("rock/gold/full", {2, 0, 0}).color.a = 0;
    sprite("rock/gold/full", {60, 0, 0});  // far right of the view
    driver.step();
    auto img = drawFrame();
    EXPECT_EQ(sdltest::countDiffering(img, 0, 0, kW, kH, 0x000000ff), 0);
    EXPECT_EQ(stats.sprites, 1);
    EXPECT_EQ(stats.culled, 1);
}

TEST_P(SceneDrawerTest, ParticlesDrawAsSmallSpritesWithTheirFrames) {
    auto& fx = scene().create("Sparks").addComponent<pf::ParticleEffect>();
    fx.burst = 30;
    fx.rate = 0;
    fx.speedMin = fx.speedMax = 0;
    fx.sizeMin = fx.sizeMax = 0.5f;
    fx.emitRadius = 2;
    fx.lifetimeMin = fx.lifetimeMax = 5;
    fx.startColor = fx.endColor = {1, 0.5f, 0, 1};
    fx.setSprite(0, "ui/white");
    fx.seedRandom(3);
    driver.step();
    fx.play();
    driver.step();
    ASSERT_FALSE(fx.particles().empty());
    auto img = drawFrame();
    EXPECT_EQ(stats.particles, static_cast<int>(fx.particles().size()));
    int orange = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (img.at(x, y) == 0xff8000ffu) ++orange;
    EXPECT_GT(orange, 100);
}

// The atlas puts the pictures of many ids on one page, so a field of
// alternating sprites and plain rectangles goes out in one geometry call
// (blended straight into pixels, it takes no renderer call at all).
TEST_P(SceneDrawerTest, SpritesOfManyIdsGoOutTogether) {
    const char* ids[] = {"rock/plain", "rock/gold/full", "chest", "pickaxe/3", "tile/grass1", "ui/white",
                         "flower/2", "dynamite", "rock/cobalt/chunk", "ui/white", "icon/iron", "plasmaBall"};
    int n = 0;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 12; ++col, ++n) sprite(ids[n % 12], {-7.0f + col * 1.2f, 3.5f - row * 1.3f, 0}, n);
    driver.step();
    drawFrame();
    EXPECT_EQ(stats.sprites, 72);
    EXPECT_EQ(stats.culled, 0);
    if (GetParam() == Output::Renderer) {
        EXPECT_EQ(stats.drawCalls, 1);
    } else {
        EXPECT_EQ(stats.drawCalls, 0);
        EXPECT_EQ(stats.pixelBlits, 72);
    }
}

// Whatever art a sprite shows, one that pokes only its last few pixels into
// the view is drawn: culling allows for art that spills out of its box.
TEST_P(SceneDrawerTest, ArtPartlyOnScreenIsDrawnForEveryId) {
    auto& s = sprite("rock/plain", {0, 0, 0});
    driver.step();
    ASSERT_NE(pf::Camera::main(), nullptr);
    pf::Camera::main()->background = {0.5f, 0.5f, 0.5f, 1};  // shadows show too
    sdltest::Canvas scratch(8, 8);
    pf::sdl::SpriteCache extents(scratch.renderer(), pf::sdl::Atlas::Mode::Texture);
    pf::sdl::Painter painter(canvas.renderer());
    if (GetParam() == Output::Pixels) {
        ASSERT_TRUE(painter.drawIntoPixels(canvas.surface()));
    }
    SceneDrawer drawer(painter);
    for (const auto& entry : pf::sdl::SpriteArt::entries()) {
        SCOPED_TRACE(entry.id);
        // About 200 pixels across, so the last 3 pixels lie in the spill of the box.
        const float k = 10.0f / std::max(entry.worldSize.x, entry.worldSize.y);
        s.sprite = entry.id;
        s.object().setLocalScale({k, k, 1});
        const float wPx = entry.worldSize.x * k * 20, hPx = entry.worldSize.y * k * 20;
        const pf::sdl::SpriteCache::Entry* e = extents.get(entry.id, wPx, hPx);
        ASSERT_NE(e, nullptr);
        // The picture's far edge 3 pixels into the view, from each side in turn.
        const float sx = entry.worldSize.x * k, sy = entry.worldSize.y * k;
        struct Side {
            const char* name;
            pf::Vec3 at;
            int x0, y0, x1, y1;  // the strip it must show in
        } sides[] = {
            {"left", {(3.0f - 160.0f) / 20.0f - e->artMax.x * sx, 0, 0}, 0, 0, 3, kH},
            {"right", {(160.0f - 3.0f) / 20.0f - e->artMin.x * sx, 0, 0}, kW - 3, 0, kW, kH},
            {"top", {0, (90.0f - 3.0f) / 20.0f - e->artMin.y * sy, 0}, 0, 0, kW, 3},
            {"bottom", {0, (3.0f - 90.0f) / 20.0f - e->artMax.y * sy, 0}, 0, kH - 3, kW, kH},
        };
        for (const Side& side : sides) {
            SCOPED_TRACE(side.name);
            s.object().setLocalPosition(side.at);
            canvas.clear();
            drawer.draw(engine, map);
            painter.flush();
            auto img = canvas.image();
            EXPECT_EQ(drawer.lastStats().culled, 0);
            EXPECT_GT(sdltest::countDiffering(img, side.x0, side.y0, side.x1, side.y1, 0x808080ff), 0) << "nothing of it drawn";
        }
    }
}

// A window larger than the game's screen shows it scaled (with bars where the
// shapes differ). The frame is drawn in the window's own pixels: the same
// picture as a screen of that size, with nothing resampled, nothing in the
// bars, and the renderer's scale as it was for the input that follows.
TEST_P(SceneDrawerTest, ScaledOutputIsDrawnAtItsOwnPixelSize) {
    const char* ids[] = {"rock/plain", "rock/gold/full", "chest", "pickaxe/3", "tile/grass1", "dynamite"};
    for (int i = 0; i < 6; ++i) sprite(ids[i], {-6.0f + 2.4f * static_cast<float>(i), 0.5f * static_cast<float>(i % 2), 0}, i);
    sprite("rock/cobalt/full", {0, 4.6f, 0}, 9);  // half over the screen's top edge
    sprite("ui/white", {0, -4.0f, 0}, 10).object().setLocalScale({30, 0.6f, 1});  // across the whole screen
    driver.step();
    auto drawInto = [&](sdltest::Canvas& out, bool logical) {
        out.clear();
        pf::sdl::Painter painter(out.renderer());
        if (GetParam() == Output::Pixels) {
            EXPECT_TRUE(painter.drawIntoPixels(out.surface()));
        }
        if (logical) SDL_RenderSetLogicalSize(out.renderer(), kW, kH);
        SceneDrawer drawer(painter);
        pf::sdl::ScreenMap m = map;
        if (!logical) {
            SDL_Surface* s = out.surface();
            m.screenWidth = m.windowWidth = s->w;
            m.screenHeight = m.windowHeight = s->h;
        }
        drawer.draw(engine, m);
        painter.flush();
        stats = drawer.lastStats();
        float sx = 0, sy = 0;
        SDL_RenderGetScale(out.renderer(), &sx, &sy);
        if (logical) {
            EXPECT_FLOAT_EQ(sx, 1.25f) << "the renderer keeps its scale";
            EXPECT_FLOAT_EQ(sy, 1.25f);
        }
        SDL_RenderSetLogicalSize(out.renderer(), 0, 0);
        return out.image();
    };
    sdltest::Canvas scaled(400, 225), exact(400, 225);
    auto shown = drawInto(scaled, true);
    EXPECT_EQ(stats.culled, 0);
    EXPECT_EQ(stats.resizedBlits, 0) << "every picture made at the size it is shown";
    auto wanted = drawInto(exact, false);
    int differing = 0;
    for (int y = 0; y < 225; ++y)
        for (int x = 0; x < 400; ++x)
            if (shown.at(x, y) != wanted.at(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the same picture as a screen of the window's size";
    EXPECT_NE(shown.at(200, 212), 0x000000ffu) << "the bar across the screen";

    // A taller window: the screen at 1.25 in the middle, bars above and below.
    sdltest::Canvas tall(400, 285);
    auto boxed = drawInto(tall, true);
    EXPECT_EQ(stats.resizedBlits, 0);
    for (int y = 0; y < 285; ++y) {
        const int at = y - 30;
        for (int x = 0; x < 400; x += 3) {
            const bool bar = at < 0 || at >= 225;
            if (bar) {
                ASSERT_EQ(boxed.at(x, y), 0x000000ffu) << "drawn into the bar at " << x << "," << y;
            } else {
                ASSERT_EQ(boxed.at(x, y), wanted.at(x, at)) << x << "," << y;
            }
        }
    }
}

// An opaque picture over the whole output hides what was drawn before it, so
// that is left out; the frame is the one drawn without the hidden things.
// Anything less than a full, opaque, unturned cover hides nothing.
TEST_P(SceneDrawerTest, WhatAnOpaqueCoverHidesIsLeftOut) {
    struct Case {
        const char* name;
        const char* id;
        float alpha, turn, width;
        bool hides, shows;  // whether it is left out; whether any of it shows
        bool pixelsOnly = false;  // known to hide only from the picture's opaque runs in memory
    } cases[] = {
        {"a plain backdrop over everything", "hub/backdrop", 1, 0, 18, true, false},
        {"a plain rectangle over everything", "ui/white", 1, 0, 18, true, false},
        {"a little see-through", "hub/backdrop", 0.98f, 0, 18, false, true},
        {"short of the left and right edges", "hub/backdrop", 1, 0, 15.8f, false, true},
        {"turned", "hub/backdrop", 1, 2, 30, false, false},
        {"rounded corners on the screen", "ui/panel", 1, 0, 16.1f, false, true},
        {"a disc larger than the screen", "ui/circle", 1, 0, 34, true, false, true},
        {"a disc whose rim crosses the corners", "ui/circle", 1, 0, 19, false, true},
    };
    std::vector<pf::SpriteRenderer*> under;
    for (int i = 0; i < 5; ++i) under.push_back(&sprite("rock/gold/full", {-6.0f + 3.0f * static_cast<float>(i), 0, 0}, i));
    under.push_back(&sprite("ui/white", {0, 0, 0}, 5));  // the view's edges and corners
    under.back()->object().setLocalScale({16.2f, 9.2f, 1});
    under.back()->color.a = 0.9f;
    auto& cover = sprite("hub/backdrop", {0, 0, 0}, 50);
    cover.color = {0.3f, 0.5f, 0.7f, 1};
    sprite("chest", {1, 1, 0}, 60);  // drawn after the cover
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover.sprite = c.id;
        cover.color.a = c.alpha;
        cover.object().setLocalRotation(c.turn);
        const pf::Vec2 unit = pf::sdl::SpriteArt::worldSize(c.id);
        cover.object().setLocalScale({c.width / unit.x, (c.width < 17 ? 9.1f : 11.0f) / unit.y, 1});
        for (auto* s : under) s->setEnabled(true);
        driver.step();
        const auto shown = drawFrame();
        EXPECT_EQ(stats.hidden, c.hides && (!c.pixelsOnly || GetParam() == Output::Pixels) ? 6 : 0);
        for (auto* s : under) s->setEnabled(false);
        driver.step();
        const auto without = drawFrame();
        int differing = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) differing += shown.pixels[i] != without.pixels[i];
        if (c.shows) {
            EXPECT_GT(differing, 0) << "what is under it shows";
        } else {
            EXPECT_EQ(differing, 0) << "the same frame as without what it hides";
        }
    }
}

// Drawing into pixels, an opening that stood still for a while (the ground of
// the field) is kept, and frames that open alike start from that copy. Every
// frame is still the one a new drawer makes of the scene, whatever changes:
// the things on top, a piece of the ground, the background.
TEST_P(SceneDrawerTest, FramesThatOpenAlikeStartFromAKeptCopy) {
    if (GetParam() != Output::Pixels) GTEST_SKIP() << "only the pixel output keeps copies";
    std::vector<pf::SpriteRenderer*> ground;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 17; ++col)
            ground.push_back(&sprite(row % 2 ? "tile/grass1" : "tile/grass2", {-8.0f + col, 4.5f - row, 0}, -10));
    for (auto* tile : ground) tile->object().setLocalScale({1.6f, 1.6f, 1});  // overlapping, as the field's do
    auto& rock = sprite("rock/gold/full", {0, 0, 0}, 5);
    auto& chest = sprite("chest", {2, 1, 0}, 6);
    pf::sdl::Painter painter(canvas.renderer());
    ASSERT_TRUE(painter.drawIntoPixels(canvas.surface()));
    SceneDrawer kept(painter);
    struct Step {
        const char* name;
        std::function<void()> change;
        bool inOpening;  // the change is in what the copy holds: its frame draws anew
    } steps[] = {
        {"standing still", [] {}, true},
        {"a rock moves on top", [&] { rock.object().setLocalPosition({1.5f, -1, 0}); }, false},
        {"the chest turns see-through", [&] { chest.color.a = 0.5f; }, false},
        {"a tile changes its colour", [&] { ground[40]->color = {1, 0.5f, 0.5f, 1}; }, true},
        {"a tile moves", [&] { ground[3]->object().setLocalPosition({0, 0, 0}); }, true},
        {"another background", [&] { pf::Camera::main()->background = {0.2f, 0, 0, 1}; }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE(frame);
            driver.step();
            kept.draw(engine, map);
            painter.flush();
            const auto got = canvas.image();
            const int restored = kept.lastStats().restored;
            if (frame == 0 && step.inOpening) {
                EXPECT_EQ(restored, 0);
            }
            if (frame == 11) {
                EXPECT_EQ(restored, 1) << "standing still for a while, the frame starts from the copy";
            }
            const auto want = drawFrame();  // a new drawer, nothing kept
            int differing = 0;
            for (std::size_t i = 0; i < got.pixels.size(); ++i) differing += got.pixels[i] != want.pixels[i];
            ASSERT_EQ(differing, 0);
        }
    }
}

// Pictures blended into pixels on several threads, a band of rows each, give
// the same frame as one thread: turned, mirrored, see-through and clipped
// pictures that cross the bands' edges included.
TEST_P(SceneDrawerTest, BlendingOnSeveralThreadsGivesTheSameFrame) {
    if (GetParam() != Output::Pixels) GTEST_SKIP() << "only the pixel output blends on threads";
    sdltest::buildBusyField(scene());
    int n = 0;
    for (pf::SceneObject* o : scene().objects()) {
        auto* s = o->getComponent<pf::SpriteRenderer>();
        if (!s) continue;
        ++n;
        if (n % 3 == 0) o->setLocalRotation(static_cast<float>(n * 17 % 360));
        if (n % 5 == 0) s->flipX = true;
        if (n % 7 == 0) s->color.a = 0.6f;
        if (n % 4 == 0) o->setLocalScale({1.3f, 1.3f, 1});
    }
    driver.step();
    auto frameOn = [&](int threads) {
        return drawFrame([threads](pf::sdl::Painter& painter) { painter.setPixelThreads(threads); });
    };
    const auto one = frameOn(1);
    EXPECT_GT(stats.resizedBlits, 50) << "turned pictures are part of the frame";
    for (int threads : {2, 4, 7}) {
        SCOPED_TRACE(threads);
        const auto many = frameOn(threads);
        int differing = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) differing += one.pixels[i] != many.pixels[i];
        EXPECT_EQ(differing, 0);
    }
}

// Blending pictures by their opaque and clear runs, and leaving out what a
// cover hides without ever making its pictures, give the frame blending every
// pixel of everything gives: a busy field with turned, mirrored, tinted and
// see-through pictures, and the same under a disc that covers the screen
// (the opening of a screen's circle).
TEST_P(SceneDrawerTest, PicturesByTheirSpansGiveTheSameFrame) {
    if (GetParam() != Output::Pixels) GTEST_SKIP() << "only pictures in memory have spans";
    sdltest::buildBusyField(scene());
    int n = 0;
    for (pf::SceneObject* o : scene().objects()) {
        auto* s = o->getComponent<pf::SpriteRenderer>();
        if (!s) continue;
        ++n;
        if (n % 3 == 0) o->setLocalRotation(static_cast<float>(n * 17 % 360));
        if (n % 5 == 0) s->flipX = true;
        if (n % 6 == 0) s->flipY = true;
        if (n % 7 == 0) s->color.a = 0.6f;
        if (n % 11 == 0) s->color = {0.4f, 0.9f, 0.5f, 1};
    }
    auto& disc = sprite("ui/circle", {0, 0, 0}, 5000);
    disc.color = {0.06f, 0.06f, 0.09f, 1};
    struct Scene {
        const char* name;
        float disc;  // the disc's width in units (0: none)
        bool hides;
    } scenes[] = {
        {"the field", 0, false},
        {"under a disc over part of it", 6, false},
        {"under a disc over all of it", 26, true},
    };
    for (const Scene& sc : scenes) {
        SCOPED_TRACE(sc.name);
        disc.setEnabled(sc.disc > 0);
        const pf::Vec2 unit = pf::sdl::SpriteArt::worldSize("ui/circle");
        disc.object().setLocalScale({sc.disc / unit.x, sc.disc / unit.y, 1});
        driver.step();
        auto frameBy = [&](bool spans) {
            return drawFrame([spans](pf::sdl::Painter& painter) { painter.setUseSpans(spans); });
        };
        const auto plain = frameBy(false);
        const auto bySpans = frameBy(true);
        if (sc.hides) {
            EXPECT_GT(stats.hidden, 100);
            EXPECT_LE(stats.picturesMade, 2) << "only the disc's picture is made";
        } else {
            EXPECT_EQ(stats.hidden, 0);
        }
        int differing = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) differing += plain.pixels[i] != bySpans.pixels[i];
        EXPECT_EQ(differing, 0);
        if (sc.hides) {
            // Everything under the disc left out: the frame is the disc alone.
            for (pf::SceneObject* o : scene().objects())
                if (auto* s = o->getComponent<pf::SpriteRenderer>(); s && s != &disc) s->setEnabled(false);
            driver.step();
            const auto alone = frameBy(true);
            differing = 0;
            for (std::size_t i = 0; i < plain.pixels.size(); ++i) differing += plain.pixels[i] != alone.pixels[i];
            EXPECT_EQ(differing, 0);
        }
    }
}

// Interface elements live in world units too: a root scaled so that one
// interface unit is one pixel (1/20 of a world unit at this camera).
class UiDrawTest : public SceneDrawerTest {
protected:
    UiDrawTest() {
        engine.addModule<pf::UiModule>();
        root = &scene().create("Canvas");
        root->addComponent<pf::RectArea>(pf::Vec2{kW, kH});
        root->setLocalScale({0.05f, 0.05f, 1});
    }
    pf::SceneObject& element(const char* name, pf::Vec2 at, pf::Vec2 size) {
        auto& o = scene().create(name, root);
        o.addComponent<pf::RectArea>(size).setAnchoredPosition(at);
        return o;
    }
    int countColour(const pf::sdl::RgbaImage& img, std::uint32_t c, int x0 = 0, int y0 = 0, int x1 = kW, int y1 = kH) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (img.at(x, y) == c) ++n;
        return n;
    }
    pf::SceneObject* root = nullptr;
};

TEST_P(UiDrawTest, ImagesFillTheirRectangleAndFillAmountRevealsFromItsEdge) {
    struct Case {
        pf::FillDirection dir;
        int x0, y0, x1, y1;  // where the filled quarter must be, pixels
    } cases[] = {
        {pf::FillDirection::LeftToRight, 110, 60, 135, 120},
        {pf::FillDirection::RightToLeft, 185, 60, 210, 120},
        {pf::FillDirection::BottomToTop, 110, 105, 210, 120},
        {pf::FillDirection::TopToBottom, 110, 60, 210, 75},
    };
    auto& o = element("Bar", {0, 0}, {100, 60});  // pixels 110..210 x 60..120
    auto& img = o.addComponent<pf::Image>("", pf::Color{0, 1, 0, 1});
    driver.step();
    auto full = drawFrame();
    EXPECT_EQ(countColour(full, 0x00ff00ffu), 100 * 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        img.fillDirection = c.dir;
        img.setFillAmount(0.25f);
        auto part = drawFrame();
        int inside = countColour(part, 0x00ff00ffu, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(inside, (c.x1 - c.x0) * (c.y1 - c.y0));
        EXPECT_EQ(countColour(part, 0x00ff00ffu), inside) << "nothing outside the revealed quarter";
    }
    img.setFillAmount(0);
    EXPECT_EQ(countColour(drawFrame(), 0x00ff00ffu), 0);
}

TEST_P(UiDrawTest, AMaskClipsWhatIsBelowItAndNothingAfterIt) {
    auto& view = element("View", {0, 0}, {100, 60});  // pixels 110..210 x 60..120
    view.addComponent<pf::RectMask>();
    auto& big = scene().create("Big", &view);
    big.addComponent<pf::RectArea>(pf::Vec2{300, 300}).setAnchoredPosition({0, 0});
    big.addComponent<pf::Image>("", pf::Color{0, 1, 0, 1});
    // A partly filled bar inside the mask shows only where both let it.
    auto& bar = scene().create("Bar", &view);
    bar.addComponent<pf::RectArea>(pf::Vec2{300, 20}).setAnchoredPosition({0, 0});  // pixels 10..310 x 80..100
    auto& fill = bar.addComponent<pf::Image>("", pf::Color{1, 0, 0, 1});
    fill.setFillAmount(0.5f);  // 10..160
    auto& later = element("Later", {0, 70}, {40, 20});  // pixels 140..180 x 10..30, after the view
    later.addComponent<pf::Image>("", pf::Color{0, 0, 1, 1});
    driver.step();
    auto img = drawFrame();
    EXPECT_EQ(countColour(img, 0xff0000ffu), 50 * 20) << "the fill, cut at the mask's left edge";
    EXPECT_EQ(countColour(img, 0xff0000ffu, 110, 80, 160, 100), 50 * 20);
    EXPECT_EQ(countColour(img, 0x00ff00ffu), 100 * 60 - 50 * 20) << "the big image inside the mask only";
    EXPECT_EQ(countColour(img, 0x0000ffffu), 40 * 20) << "what comes after the mask is not clipped";
    view.getComponent<pf::RectMask>()->setEnabled(false);
    driver.step();
    EXPECT_EQ(countColour(drawFrame(), 0xff0000ffu), 150 * 20);
}

TEST_P(UiDrawTest, InterfaceDrawsOverTheWorldAndTextShowsInItsColours) {
    auto& s = sprite("ui/white", {0, 0, 0}, 500);
    s.color = {0, 0, 1, 1};
    s.object().setLocalScale({16, 9, 1});  // the whole view
    auto& label = element("Label", {0, 0}, {300, 60});
    auto& t = label.addComponent<pf::Text>("Mine <color=#ff0000>Gold</color>", 30);
    t.color = {1, 1, 1, 1};
    t.hAlign = pf::HAlign::Center;
    driver.step();
    auto img = drawFrame();
    EXPECT_GT(stats.textRuns, 0);
    int white = 0, red = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint32_t c = img.at(x, y);
            if (c == 0xffffffffu) ++white;
            if (c == 0xff0000ffu) ++red;
        }
    EXPECT_GT(white, 30) << "the plain run";
    EXPECT_GT(red, 30) << "the tagged run";
    EXPECT_EQ(img.at(3, 3), 0x0000ffffu) << "the world sprite under it";
}

TEST_P(UiDrawTest, WavingTextMovesWithUnscaledTime) {
    auto& label = element("Label", {0, 0}, {300, 60});
    label.addComponent<pf::Text>("<wave>WAVE WAVE</wave>", 30);
    driver.step();
    auto first = drawFrame();
    int runsFirst = stats.textRuns;
    driver.runSeconds(0.13);
    auto later = drawFrame();
    EXPECT_EQ(runsFirst, 8) << "one piece per visible character";
    EXPECT_NE(first.pixels, later.pixels);
}

// Measures the drawing of a busy field: run with --gtest_also_run_disabled_tests.
TEST_P(SceneDrawerTest, DISABLED_DrawCostOfABusyField) {
    pf::Application::setResolution(1280, 720, false);
    map.screenWidth = map.windowWidth = 1280;
    map.screenHeight = map.windowHeight = 720;
    sdltest::Canvas big(1280, 720);
    sdltest::buildBusyField(scene());
    driver.step();
    std::vector<double> ms;
    pf::sdl::Painter painter(big.renderer());
    if (GetParam() == Output::Pixels) painter.drawIntoPixels(big.surface());
    SceneDrawer drawer(painter);
    for (int i = 0; i < 60; ++i) {
        big.clear();
        auto t0 = std::chrono::steady_clock::now();
        drawer.draw(engine, map);
        painter.flush();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        stats = drawer.lastStats();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("draw: %d sprites, median %.2f ms, p90 %.2f ms per frame (budget 16.7 ms)\n", stats.sprites,
                ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
}

std::string outputName(const ::testing::TestParamInfo<Output>& info) {
    return info.param == Output::Pixels ? "Pixels" : "Renderer";
}
INSTANTIATE_TEST_SUITE_P(BothOutputs, SceneDrawerTest, ::testing::Values(Output::Renderer, Output::Pixels), outputName);
INSTANTIATE_TEST_SUITE_P(BothOutputs, UiDrawTest, ::testing::Values(Output::Renderer, Output::Pixels), outputName);

}  // namespace
