/*
 * Checks how the game's cursor reaches SDL, from the rendered art to the pointer SDL reports. The
 * second test changes the static pf::Cursor state, calls update() and then asks SDL, so its
 * expectations hold only after the update() before them.
 */
#include "platform/sdl/CursorImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Cursor.h"

namespace {

TEST(CursorImageTest, ArtIsRenderedWithStraightAlpha) {
    auto img = pf::sdl::renderArt("ui/circle", pf::sdl::kCursorPixels, pf::sdl::kCursorPixels);
    ASSERT_EQ(img.width, 32);
    int opaque = 0, soft = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint32_t c = img.at(x, y);
            // Alpha is the lowest byte and a colour channel the highest. A half-covered white
            // pixel is 0xffffff80 and counts as soft; premultiplied it would be 0x80808080 and
            // fail the colour test.
            unsigned a = c & 0xff;
            if (a == 255) ++opaque;
            // The white disc's soft rim keeps its white colour, only its coverage drops.
            if (a > 20 && a < 200 && (c >> 24) > 200) ++soft;
        }
    EXPECT_GT(opaque, 50);
    EXPECT_GT(soft, 0);
    EXPECT_EQ(img.at(0, 0) & 0xff, 0u) << "the corners are clear";
}

// With the dummy video driver SDL keeps cursor state, so the whole path runs.
TEST(CursorImageTest, FollowsTheGamesCursorState) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        pf::Cursor::reset();
        // The inner block destroys the cursor before the video subsystem shuts down.
        pf::sdl::CursorImage cursor;
        cursor.update();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        pf::Cursor::setImage("hand_cursor", {4, 2});
        pf::Cursor::setVisible(false);
        cursor.update();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        pf::Cursor::setDefault();
        pf::Cursor::setVisible(true);
        cursor.update();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
