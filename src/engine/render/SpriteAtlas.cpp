#include "engine/render/SpriteAtlas.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr int smallestPageSide = 1024;
constexpr int largestPageSide = 2048;
constexpr int largestSharedArea = 512 * 512;
/// Slots come in multiples of this, so that a counter's next value fits where its last one was.
constexpr glm::ivec2 slotStep{16, 8};
/// The memory budget, in pixels, is this many pages and this many screens: room for a screen with its popups. The
/// pages longest out of use beyond it are dropped, and what they held is rasterised again when it is next shown.
constexpr float budgetPages = 2;
constexpr float budgetScreens = 4;

/// A shared page as wide as the screen is tall, and half as high, holds half a screen's worth of pictures: each page
/// costs its whole area in memory, however little of it is filled, and a small screen needs small pictures.
glm::ivec2 PageSize() {
    const glm::ivec2 screen = Screen::Size();
    const int side =
        std::clamp(int(std::bit_ceil(unsigned(std::max(screen.x, screen.y)))), smallestPageSide, largestPageSide);
    return {side, side / 2};
}

int Area(glm::ivec2 size) {
    return size.x * size.y;
}

/// Whether `room` holds `wanted` without much waste.
bool Suits(int room, int wanted) {
    return room >= wanted && room <= wanted + wanted / 2;
}

}  // namespace

SpriteAtlas::Key SpriteAtlas::KeyOf(const Rendition& rendition) {
    return {rendition.sprite.GetSource().get(), rendition.level, rendition.greyStep};
}

SpriteAtlas::Region SpriteAtlas::Find(const Rendition& rendition) {
    const auto& source = rendition.sprite.GetSource();
    if (!source) return {};
    if (source->live) return {source->live->id, {{0, 0}, {1, 1}}};

    auto found = entries.find(KeyOf(rendition));
    // A new source can have the address of one that is gone.
    if (found == entries.end() || found->second.source.expired()) {
        Entry stored = Store(Rasterise(rendition));
        stored.source = source;
        found = entries.insert_or_assign(KeyOf(rendition), std::move(stored)).first;
    }
    found->second.slot.page->lastUse = frame;
    return found->second.region;
}

void SpriteAtlas::EndFrame() {
    TendJobs();
    Trim();
    ++frame;
}

Raster SpriteAtlas::Rasterise(const Rendition& rendition) {
    auto job = jobs.extract(KeyOf(rendition));
    Raster raster(1, 1);
    Guarded([&] { raster = job ? job.mapped().raster.get() : rendition.Rasterise(); });
    return raster;
}

SpriteAtlas::Entry SpriteAtlas::Store(const Raster& raster) {
    // Filtering reads a pixel beyond the edge, which must not be a neighbour's.
    const Raster padded = raster.Padded();
    const Slot slot = Allocate(padded.Size());
    Gl::Texture& texture = slot.page->texture;
    texture.Write(slot.corner, padded.Size(), padded.pixels.data());

    const Vec2 topLeft = Vec2(slot.corner + 1) / Vec2(texture.Size());
    const Vec2 bottomRight = Vec2(slot.corner + 1 + raster.Size()) / Vec2(texture.Size());
    return {.slot = slot, .region = {texture.Id(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}}};
}

SpriteAtlas::Slot SpriteAtlas::Allocate(glm::ivec2 size) {
    const glm::ivec2 room = (size + slotStep - 1) / slotStep * slotStep;
    if (const auto slot = Reclaim(room)) return *slot;
    for (Page& page : pages) {
        if (Area(room) > largestSharedArea) break;
        if (const auto corner = page.Allocate(room)) return {&page, *corner, room};
    }
    const glm::ivec2 shared = PageSize();
    const bool shares = Area(room) <= largestSharedArea && room.x <= shared.x && room.y <= shared.y;
    Page& page = pages.emplace_back(Page{Gl::Texture(shares ? shared : room)});
    return {&page, page.Allocate(room).value(), room};
}

std::optional<SpriteAtlas::Slot> SpriteAtlas::Reclaim(glm::ivec2 room) {
    const auto free = std::ranges::find_if(entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        return Suits(entry.slot.room.y, room.y) && Suits(entry.slot.room.x, room.x) && entry.source.expired();
    });
    if (free == entries.end()) return {};
    return entries.extract(free).mapped().slot;
}

std::optional<glm::ivec2> SpriteAtlas::Page::Allocate(glm::ivec2 room) {
    for (Shelf& shelf : shelves) {
        if (!Suits(shelf.height, room.y) || shelf.filled + room.x > texture.Size().x) continue;
        return glm::ivec2(std::exchange(shelf.filled, shelf.filled + room.x), shelf.top);
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + room.y > texture.Size().y || room.x > texture.Size().x) return {};
    shelves.push_back({top, room.y, room.x});
    return glm::ivec2(0, top);
}

void SpriteAtlas::TendJobs() {
    for (const Rendition& rendition : Rendition::TakeWarmRequests()) {
        const Key key = KeyOf(rendition);
        if (entries.contains(key) || jobs.contains(key) || rendition.sprite.GetSource()->live) continue;
        jobs[key] = {rendition, std::async(std::launch::async, &Rendition::Rasterise, rendition)};
    }
    std::vector<Rendition> finished;
    for (const auto& [key, job] : jobs) {
        if (job.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            finished.push_back(job.rendition);
    }
    for (const Rendition& rendition : finished) Find(rendition);
}

void SpriteAtlas::Trim() {
    float excess = -budgetPages * float(Area(PageSize())) - budgetScreens * float(Area(Screen::Size()));
    for (const Page& page : pages) excess += float(Area(page.texture.Size()));
    while (excess > 0) {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::lastUse);
        if (oldest->lastUse == frame) return;
        excess -= float(Area(oldest->texture.Size()));
        std::erase_if(entries, [&](const auto& keyed) { return keyed.second.slot.page == &*oldest; });
        pages.erase(oldest);
    }
}

}  // namespace Engine
