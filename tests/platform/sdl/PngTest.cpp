/*
 * Writes small images to PNG files in a temporary folder and reads them back, checking that the
 * bytes survive and that bad input gives false or an empty optional.
 */
#include "platform/sdl/Png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestEnv.h"

namespace {

TEST(PngTest, RoundTripKeepsEveryPixelAndTheSize) {
    testenv::TempDir dir;
    pf::sdl::RgbaImage img;
    img.width = 37;  // odd sizes catch row-stride mistakes
    img.height = 11;
    img.pixels.resize(37 * 11 * 4);
    // The cast keeps the low 8 bits: i = 40 gives 280 + 8 = 288, stored as 32.
    for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
    ASSERT_TRUE(pf::sdl::writePng(dir.file("a.png"), img));
    auto back = pf::sdl::readPng(dir.file("a.png"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 11);
    EXPECT_EQ(back->pixels, img.pixels);
    // Bytes 0 to 3 are 0, 7, 14 and 21, and at() packs the first into the highest byte.
    EXPECT_EQ(back->at(0, 0), 0x00070e15u);
    EXPECT_EQ(back->at(-1, 0), 0u);
    EXPECT_EQ(back->at(37, 0), 0u);
}

TEST(PngTest, FailuresAreReportedNotThrown) {
    testenv::TempDir dir;
    pf::Log::setQuiet(true);
    pf::sdl::RgbaImage empty;
    EXPECT_FALSE(pf::sdl::writePng(dir.file("e.png"), empty));
    pf::sdl::RgbaImage shortBuffer;
    shortBuffer.width = 4;
    shortBuffer.height = 4;
    // A 4 by 4 image needs 64 bytes.
    shortBuffer.pixels.resize(10);
    EXPECT_FALSE(pf::sdl::writePng(dir.file("s.png"), shortBuffer));
    pf::sdl::RgbaImage ok;
    ok.width = ok.height = 1;
    ok.pixels = {1, 2, 3, 4};
    EXPECT_FALSE(pf::sdl::writePng(dir.file("no/such/folder/x.png"), ok));

    EXPECT_FALSE(pf::sdl::readPng(dir.file("missing.png")).has_value());
    // The temporary stream closes when this statement ends, so the text is on disk before readPng
    // opens it.
    std::ofstream(dir.file("junk.png")) << "not a picture";
    EXPECT_FALSE(pf::sdl::readPng(dir.file("junk.png")).has_value());
}

}  // namespace
