#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

/// A picture in memory: sRGB with straight alpha, the top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height, Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
