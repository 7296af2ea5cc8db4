#include "engine/ui/SvgSource.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace Engine {

SvgSource::SvgSource(std::string spriteName, std::string svg) : document(std::move(svg)) {
    name = std::move(spriteName);
    rootBegin = document.find("<svg");
    rootEnd = document.find('>', rootBegin);
    if (rootEnd == document.npos) throw std::runtime_error(fmt::format("The picture {} is damaged", name));

    const auto view = RootNumbers("viewBox"), width = RootNumbers("width"), height = RootNumbers("height");
    if (view.size() == 4) size = {view[2], view[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error(fmt::format("The picture {} has no size", name));
    if (const auto slice = RootNumbers("data-slice"); slice.size() == 4)
        border = {slice[0], slice[1], slice[2], slice[3]};
    if (view.empty()) {
        const std::string ownView = fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
        document.insert(rootEnd, ownView);
        rootEnd += ownView.size();
    }
}

std::vector<float> SvgSource::RootNumbers(std::string_view attribute) const {
    const std::string root = document.substr(rootBegin, rootEnd - rootBegin);
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == root.npos) return {};
    std::istringstream value(root.substr(start + opening.size()));
    std::vector<float> numbers;
    for (float number = 0; value >> number;) numbers.push_back(number);
    return numbers;
}

Raster SvgSource::Rasterise(glm::ivec2 pixels) const {
    // A plain fill, such as the shade behind a popup, is stretched over the whole screen: at its own size it has all
    // the detail it will ever show, in a sliver of the memory. Whether it is plain is found out once: the drawing does
    // not change, and a drawing that is not plain is not rasterised twice each time it is shown larger.
    const glm::ivec2 own = glm::max(glm::ivec2(glm::round(size)), 1);
    if (pixels.x * pixels.y > own.x * own.y) {
        std::call_once(plainnessFound, [&] {
            Raster small = RasteriseAt(own);
            if (std::ranges::adjacent_find(small.pixels, std::not_equal_to{}) == small.pixels.end())
                plainRaster = std::move(small);
        });
        if (plainRaster) return *plainRaster;
    }
    return RasteriseAt(pixels);
}

Raster SvgSource::RasteriseAt(glm::ivec2 pixels) const {
    // Left to itself, the loader keeps the proportions and leaves the last row or column half empty, which shows as a
    // seam. Of two attributes of one name it takes the later.
    std::string sized = document;
    sized.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));

    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("The picture {} is damaged: {}", name, IMG_GetError()));

    Bitmap picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * int(sizeof(Bitmap::Pixel)));
    return Raster::Premultiplied(picture);
}

}  // namespace Engine
