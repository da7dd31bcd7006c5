#pragma once
// PNG files of RGBA pixels (screenshots, and their checks in tests).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf::sdl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    /// Rows top to bottom, 4 bytes per pixel in R, G, B, A order.
    std::vector<std::uint8_t> pixels;

    std::uint32_t at(int x, int y) const;  ///< 0xRRGGBBAA
};

/// Writes the image as an 8-bit RGBA PNG. False (and a log line) on failure.
bool writePng(const std::string& path, const RgbaImage& image);
/// Reads any PNG libpng understands, converted to 8-bit RGBA; nothing on failure.
std::optional<RgbaImage> readPng(const std::string& path);

}  // namespace pf::sdl
