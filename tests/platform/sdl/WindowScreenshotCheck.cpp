// Checks the screenshot the window test took (tests/window.cmake runs the game
// under Xvfb first and passes the file in DELVMOOR_SCREENSHOT).
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlTestSupport.h"
#include "platform/sdl/Png.h"

namespace {

TEST(WindowScreenshotCheck, PictureHasTheWindowSizeAndShowsTheGame) {
    const char* path = std::getenv("DELVMOOR_SCREENSHOT");
    if (!path) GTEST_SKIP() << "runs after the window test (ctest -R window)";
    auto img = pf::sdl::readPng(path);
    ASSERT_TRUE(img.has_value()) << "no readable PNG at " << path;
    EXPECT_EQ(img->width, 1280);
    EXPECT_EQ(img->height, 720);
    // The field area, the middle of the window: not one flat colour but a drawn scene.
    std::size_t colours = sdltest::distinctColours(*img, 1280 / 5, 720 / 5, 1280 * 4 / 5, 720 * 4 / 5);
    EXPECT_GE(colours, 8u) << "the window looks blank";
}

}  // namespace
