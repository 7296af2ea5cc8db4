/*
 * Premultiplies, resizes, pads and greys bitmaps on the CPU. Resized averages several bilinear
 * samples for a target pixel, taken through Sample, which blends in floats and clamps at the
 * edges. It expects premultiplied colours, or transparent pixels would tint their neighbours.
 */
#include "engine/ui/Raster.h"

#include <algorithm>

namespace Engine {
namespace {

glm::vec4 Sample(const Raster& raster, glm::vec2 point) {
    const glm::ivec2 last = raster.Size() - 1;
    // Pixel centres lie at halves: x = 1.5 reads pixel 1 alone, and x = 2 reads pixels 1 and 2
    // evenly.
    point = glm::clamp(point - 0.5f, glm::vec2(0), glm::vec2(last));
    const glm::ivec2 low = point;
    const glm::ivec2 high = glm::min(low + 1, last);
    const glm::vec2 share = point - glm::vec2(low);
    const auto row = [&](int y) {
        return glm::mix(glm::vec4(raster.At(low.x, y)), glm::vec4(raster.At(high.x, y)), share.x);
    };
    return glm::mix(row(low.y), row(high.y), share.y);
}

}  // namespace

Raster Raster::Premultiplied(const Bitmap& straight) {
    Raster raster(straight.width, straight.height);
    std::ranges::transform(straight.pixels, raster.pixels.begin(), [](Pixel pixel) {
        // Adding 127 rounds to nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain division
        // would give 1.
        return pixel.a == 255 ? pixel : Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    });
    return raster;
}

Raster Raster::Resized(glm::ivec2 size) const {
    Raster resized(size.x, size.y);
    const glm::vec2 step = glm::vec2(Size()) / glm::vec2(size);
    // Shrinking 100 pixels to 40 steps by 2.5 and takes 3 samples along that axis; enlarging takes
    // one.
    const glm::ivec2 taps = glm::ceil(step);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::vec4 sum(0);
            for (int tap = 0; tap < taps.x * taps.y; ++tap) {
                const glm::vec2 within = (glm::vec2(tap % taps.x, tap / taps.x) + 0.5f) / glm::vec2(taps);
                sum += Sample(*this, (glm::vec2(x, y) + within) * step);
            }
            resized.At(x, y) = sum / float(taps.x * taps.y) + 0.5f;
        }
    }
    return resized;
}

Raster Raster::Padded() const {
    Raster padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, width, &padded.At(1, y));
        padded.At(width + 1, y) = row[width - 1];
    }
    return padded;
}

void Raster::Desaturate(float greyness) {
    if (greyness <= 0) return;
    // Grey is a weighted sum, so greying premultiplied colours equals greying first and
    // multiplying afterwards.
    for (Pixel& pixel : pixels) pixel = Pixel(Desaturated(pixel, greyness) + 0.5f, pixel.a);
}

glm::vec3 Desaturated(glm::vec3 color, float greyness) {
    constexpr glm::vec3 luma{0.299f, 0.587f, 0.114f};
    return glm::mix(color, glm::vec3(glm::dot(color, luma)), greyness);
}

}  // namespace Engine
