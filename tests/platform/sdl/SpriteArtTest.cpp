/*
 * Checks the sprite table and the painter beneath it by drawing into an off-screen canvas and
 * reading its pixels back. The table test compares ids as sets, the sheet test draws each table
 * entry plus an unknown id, and the painter tests use single shapes whose pixel positions can be
 * worked out by hand. Each drawing test follows the same order: set a transform, draw, flush the
 * painter, then take the image. The expected values lean on the colour the canvas is cleared to.
 */
#include "platform/sdl/SpriteArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "SdlTestSupport.h"
#include "game/state/Metals.h"
#include "platform/sdl/Painter.h"
#include "scene/art/ArtShapes.h"

namespace {

using pf::sdl::Affine;
using pf::sdl::Painter;
using pf::sdl::SpriteArt;

// Packed red first and alpha last: 0x14, 0x16, 0x1e are the 20, 22, 30 that Canvas::clear()
// paints. The two must change together, or untouched pixels would count as drawn.
constexpr std::uint32_t kBackground = 0x14161eff;

// Every id the art table promises in its header, by family.
std::vector<std::string> promisedIds() {
    std::vector<std::string> ids = {"tile/grass1", "tile/grass2", "rock/plain", "rock/plain/broken", "chest",
                                    "chest/open", "chest/golden", "chest/golden/open", "hammer", "beam",
                                    "dynamite", "plasmaBall", "explosion", "campfire", "ui/white", "ui/circle",
                                    "ui/frame", "ui/panel", "ui/outline", "ui/button", "ui/buttonSelected", "ui/tooltip",
                                    "ui/bar", "transition/circle", "particle/spark", "particle/dust",
                                    "particle/star", "cursor/arrow"};
    // Eight metals by five patterns give 40 ids. The metal's name sits in the middle of the rock
    // ids, hence the format string; the longest result, such as "rock/uranium/broken", is 19
    // characters and fits the buffer easily.
    for (const char* m : {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"})
        for (const char* kind : {"rock/%s/full", "rock/%s/chunk", "rock/%s/broken", "ore/%s", "icon/%s"}) {
            char buf[64];
            std::snprintf(buf, sizeof buf, kind, m);
            ids.push_back(buf);
        }
    for (int i = 1; i <= 14; ++i) ids.push_back("pickaxe/" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) ids.push_back("flower/" + std::to_string(i));
    // Ids with underscores are entries of their own beside the slashed ones: "flower_1" and
    // "flower/1" must both be in the table.
    for (const char* id : {"tile_grass", "circle_shot", "artifact_marker", "transition_circle", "background_dark",
                           "hand_circle", "hand_square", "hand_hexagon", "hand_circle_gold", "hand_square_gold",
                           "hand_hexagon_gold", "hand_cursor", "hand_cursor_gold", "flower_1", "flower_2",
                           "flower_3", "flower_4", "banner_frame", "potion_worth", "potion_pickaxe", "potion_xp",
                           "potion_double"})
        ids.push_back(id);
    for (const char* id : {"rock_plain", "rock_plain_broken", "chest_open", "golden_chest", "golden_chest_open",
                           "big_rock_full", "big_rock_broken_1", "big_rock_broken_2", "rock_shard"})
        ids.push_back(id);
    for (const char* m : {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"})
        for (const char* kind : {"rock_full_", "rock_chunk_", "rock_broken_"}) ids.push_back(std::string(kind) + m);
    ids.push_back("flame");
    for (const char* id : {"cursor/hand", "hub/backdrop", "hub/overlay", "hub/startBackdrop", "hub/mark",
                           "title/emblem", "ui/close", "ui/check", "icon/gear", "icon/stats", "icon/speaker",
                           "icon/music", "link/video", "link/community", "link/store"})
        ids.push_back(id);
    for (int n = 1; n <= 20; ++n) ids.push_back("talent/" + std::to_string(n));
    for (const char* id : {"talent/card", "talent/cover", "talent/point", "talent/info", "talent/close",
                           "talent/hintCircle", "talent/sign"})
        ids.push_back(id);
    for (const char* id : {"anvil/arrowLeft", "anvil/arrowRight", "anvil/equippedRing", "anvil/circleOutline",
                           "anvil/mouseRight", "anvil/craftButton"})
        ids.push_back(id);
    for (const char* id : {"mine/entrance", "mine/locked", "mine/speed", "mine/bars", "mine/info"}) ids.push_back(id);
    for (const char* id : {"horn", "ancientDevice", "bone", "meteorieOre", "book", "goldStack", "goldRing", "purpleRing",
                           "ancientDice", "cheese", "wolfClaw", "axe", "rune", "skull", "slot", "shadow", "unknown",
                           "excl"})
        ids.push_back(std::string("artifact/") + id);
    // The upgrade tree's screen.
    for (const char* m : {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"})
        for (const char* kind : {"tree/node/", "tree/ring/"}) ids.push_back(std::string(kind) + m);
    for (const char* f : {"Rocks", "Metals", "Lightning", "Dynamite", "Plasma", "Pickaxe", "Time", "Economy", "Endless"})
        ids.push_back(std::string("tree/icon/") + f);
    for (const char* id : {"tree/locked", "tree/plus", "tree/finale"}) ids.push_back(id);
    // The finale.
    ids.push_back("finale/diamond");
    // Language buttons.
    for (const char* code : {"en", "fr", "it", "de", "es", "ja", "ko", "pl", "pt", "ru", "zh"})
        ids.push_back(std::string("flag/") + code);
    // Skins exist for pickaxes 1 to 13 only, so this adds 14 plain ids and 26 skinned ones.
    for (int k = 1; k <= 14; ++k) {
        ids.push_back("pickaxe_" + std::to_string(k));
        if (k < 14)
            for (const char* skin : {"_skin1", "_skin2"}) ids.push_back("pickaxe_" + std::to_string(k) + skin);
    }
    return ids;
}

// The comparison works both ways: an id missing from the table fails, and so does a table entry
// not listed in promisedIds(). A new sprite therefore needs a line in both places.
TEST(SpriteArtTest, TableHoldsExactlyThePromisedIdsOnce) {
    auto ids = promisedIds();
    std::set<std::string> promised(ids.begin(), ids.end());
    std::set<std::string> inTable;
    for (const auto& e : SpriteArt::entries()) {
        // A set would swallow a repeated id silently, so the result of the insert is what reveals
        // a duplicate.
        EXPECT_TRUE(inTable.insert(e.id).second) << "duplicate " << e.id;
        EXPECT_NE(e.draw, nullptr) << e.id;
        EXPECT_GT(e.worldSize.x, 0) << e.id;
        EXPECT_GT(e.worldSize.y, 0) << e.id;
    }
    EXPECT_EQ(inTable, promised);
    // An unknown id has no entry, yet still reports a size of 1 by 1, so callers asking for a size
    // need not look the id up first.
    EXPECT_EQ(SpriteArt::find("no/such/sprite"), nullptr);
    EXPECT_EQ(SpriteArt::worldSize("no/such/sprite"), (pf::Vec2{1, 1}));
}

// Draws every sprite into its own cell of a sheet and checks each cell shows
// something; the sheet is written out for a look when DELVMOOR_ART_SHEET is set.
TEST(SpriteArtTest, EverySpriteAndTheFallbackDrawVisiblePixels) {
    auto entries = SpriteArt::entries();
    const int cell = 96, cols = 12;
    // One cell more than the table has entries; the last one shows what an unknown id draws.
    int count = static_cast<int>(entries.size()) + 1;
    // Rounds up so a partly filled last row still gets its space: 25 cells in 12 columns need 3
    // rows.
    int rows = (count + cols - 1) / cols;
    sdltest::Canvas canvas(cols * cell, rows * cell);
    Painter painter(canvas.renderer());
    for (int i = 0; i < count; ++i) {
        float cx = static_cast<float>((i % cols) * cell + cell / 2), cy = static_cast<float>((i / cols) * cell + cell / 2);
        // One art unit becomes 76.8 pixels, which leaves a margin of 9.6 pixels on each side of a
        // unit box centred in its 96 pixel cell.
        float s = cell * 0.8f;
        painter.setTransform(Affine{s, 0, 0, -s, cx, cy});
        if (i < static_cast<int>(entries.size())) {
            const auto& e = entries[static_cast<std::size_t>(i)];
            if (e.stretchable) {
                // Stretchable art is given its box directly, so the scale drops to one pixel per
                // unit and the corners are in pixels: a box about 77 wide and 46 high around the
                // cell's centre.
                painter.setTransform(Affine{1, 0, 0, -1, cx, cy});
                SpriteArt::drawInBox(painter, e.id, {-s * 0.5f, -s * 0.3f}, {s * 0.5f, s * 0.3f}, 1.0f);
            } else {
                SpriteArt::draw(painter, e.id);
            }
        } else {
            SpriteArt::draw(painter, "no/such/sprite");
        }
    }
    painter.flush();
    auto img = canvas.image();
    // Written before the checks below, so the sheet is there to look at even when they fail.
    if (const char* out = std::getenv("DELVMOOR_ART_SHEET")) pf::sdl::writePng(out, img);
    for (int i = 0; i < count; ++i) {
        int x0 = (i % cols) * cell, y0 = (i / cols) * cell;
        std::string name = i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)].id : "fallback";
        SCOPED_TRACE(name);
        int drawn = sdltest::countDiffering(img, x0, y0, x0 + cell, y0 + cell, kBackground);
        // For a 96 pixel cell the bar is 9216 / 40, so more than 230 pixels must differ from the
        // background.
        EXPECT_GT(drawn, cell * cell / 40) << "almost nothing drawn";
        // Art stays inside its box (a little glow may spill over).
        int outside = sdltest::countDiffering(img, x0, y0, x0 + cell, y0 + 4, kBackground) +
                      sdltest::countDiffering(img, x0, y0 + cell - 4, x0 + cell, y0 + cell, kBackground);
        // The two strips, four rows at the top and four at the bottom, hold 768 pixels together;
        // fewer than 96 of them may be touched.
        EXPECT_LT(outside, cell) << "art leaks far outside its box";
    }
}

TEST(SpriteArtTest, MetalsLookDifferentFromEachOther) {
    // Takes each pair of metals once. The distance is the sum of the red, green and blue
    // differences, so two metals that differ only in alpha would fail.
    for (int a = 0; a < kMetalCount; ++a)
        for (int b = a + 1; b < kMetalCount; ++b) {
            pf::Color ca = art::metalColour(a), cb = art::metalColour(b);
            float d = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
            EXPECT_GT(d, 0.2f) << kMetalNames[a] << " vs " << kMetalNames[b];
        }
}

TEST(PainterTest, PolygonsFillWithTintAndFollowTheTransform) {
    sdltest::Canvas canvas(100, 100);
    Painter painter(canvas.renderer());
    // art space y up, pixels y down: a square in the art's upper half lands in the picture's top half
    painter.setTransform(Affine{100, 0, 0, -100, 50, 50});
    // The tint multiplies the colour channel by channel: red 0.2 stays 0x33, green 1.0 is halved
    // to 0x80 and blue 0.6 stays 0x99, which is the value expected below.
    painter.setTint({1, 0.5f, 1, 1});
    // Lands on x 20 to 80 and y 10 to 40, since pixel y is 50 - 100 * art y. Without the flip it
    // would cover rows 60 to 90, and the check at row 75 would catch it.
    painter.rect({-0.3f, 0.1f}, {0.3f, 0.4f}, {0.2f, 1.0f, 0.6f, 1});
    painter.flush();
    auto img = canvas.image();
    EXPECT_EQ(img.at(50, 25), 0x338099ffu);
    EXPECT_EQ(img.at(50, 75), kBackground);
    // the soft edge: pixels right on the border are blends, not the full colour
    std::uint32_t edge = img.at(50, 9);
    // Row 9 lies just outside the border at y = 10, so the blend reaches outwards; by row 7 it
    // must have faded out completely.
    EXPECT_NE(edge, 0x338099ffu);
    EXPECT_NE(edge, kBackground);
    EXPECT_EQ(img.at(50, 7), kBackground);
    // Two triangles would fill the plain rectangle; the soft edge needs more.
    EXPECT_GT(painter.trianglesDrawn(), 2);
}

TEST(PainterTest, DiamondsStayDiamondsInTheSoftwareRenderer) {
    sdltest::Canvas canvas(100, 100);
    Painter painter(canvas.renderer());
    painter.setTransform(Affine{1, 0, 0, -1, 0, 100});
    // Width and height are full extents: the diamond spans x 10 to 90 and y 30 to 70. At (15, 35)
    // the offsets give 35/40 + 15/20, well above 1, so that point is outside the diamond though
    // inside its bounding box.
    painter.diamond({50, 50}, 80, 40, pf::Color::white());
    painter.flush();
    auto img = canvas.image();
    EXPECT_EQ(img.at(50, 50), 0xffffffffu);
    // the corners of the bounding box stay empty
    for (auto [x, y] : {std::pair{15, 35}, {85, 35}, {15, 65}, {85, 65}}) EXPECT_EQ(img.at(x, y), kBackground) << x << "," << y;
}

TEST(PainterTest, DegenerateShapesDrawNothingAndDoNotFail) {
    sdltest::Canvas canvas(40, 40);
    Painter painter(canvas.renderer());
    painter.setTransform(Affine{40, 0, 0, -40, 20, 20});
    pf::Vec2 twoPoints[2] = {{0, 0}, {1, 1}};
    painter.polygon(twoPoints, pf::Color::white());
    // Three points on one line enclose no area, so even a soft edge around them must not appear.
    pf::Vec2 flat[3] = {{0, 0}, {0.1f, 0.1f}, {0.2f, 0.2f}};
    painter.polygon(flat, pf::Color::white());
    // At 40 pixels per unit this line is 4 pixels thick, so a dot left at its single point would
    // be seen.
    painter.line({0, 0}, {0, 0}, 0.1f, pf::Color::white());
    painter.pie({0, 0}, 0.4f, 1.0f, 0.5f, pf::Color::white());
    // Both corners are the same point; the corner radius must not give the empty box a visible
    // size.
    painter.roundedRect({0.1f, 0.1f}, {0.1f, 0.1f}, 0.05f, pf::Color::white());
    painter.flush();
    auto img = canvas.image();
    // Covers the whole canvas and allows no changed pixel, so a stray mark from one of the five
    // shapes above fails the test.
    EXPECT_EQ(sdltest::countDiffering(img, 0, 0, 40, 40, kBackground), 0);
}

}  // namespace
