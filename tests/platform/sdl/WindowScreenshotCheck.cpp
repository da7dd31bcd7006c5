// Checks the screenshots the window test took (tests/window.cmake runs the game
// under Xvfb first and passes "file:WIDTHxHEIGHT" entries, separated by commas, in
// DELVMOOR_SCREENSHOTS).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "SdlTestSupport.h"
#include "platform/sdl/Png.h"

namespace {

TEST(WindowScreenshotCheck, PicturesHaveTheWindowSizeAndShowTheGame) {
    const char* list = std::getenv("DELVMOOR_SCREENSHOTS");
    if (!list) GTEST_SKIP() << "runs after the window test (ctest -R window)";
    std::stringstream entries(list);
    std::string entry;
    int checked = 0;
    while (std::getline(entries, entry, ',')) {
        const auto colon = entry.rfind(':');
        ASSERT_NE(colon, std::string::npos) << entry;
        const std::string path = entry.substr(0, colon);
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(entry.c_str() + colon + 1, "%dx%d", &width, &height), 2) << entry;
        SCOPED_TRACE(path);
        auto img = pf::sdl::readPng(path);
        ASSERT_TRUE(img.has_value()) << "no readable PNG at " << path;
        EXPECT_EQ(img->width, width);
        EXPECT_EQ(img->height, height);
        // The middle of the window: not one flat colour but a drawn screen.
        std::size_t colours = sdltest::distinctColours(*img, width / 5, height / 5, width * 4 / 5, height * 4 / 5);
        EXPECT_GE(colours, 8u) << "the window looks blank";
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

}  // namespace
