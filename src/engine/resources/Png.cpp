/*
 * Writes a bitmap as a PNG by lending its pixels to an SDL surface, without a copy.
 */
#include "engine/resources/Png.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace Engine {

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    constexpr int pixelBytes = sizeof(Bitmap::Pixel);
    // SDL asks for a mutable pointer, hence the cast. Freeing such a surface leaves the pixels
    // alone, but the picture must outlive it. RGBA32 means bytes in the order red, green, blue,
    // alpha on any processor.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(picture.pixels.data()), picture.width,
                                           picture.height, 8 * pixelBytes, picture.width * pixelBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
