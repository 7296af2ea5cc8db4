#pragma once

#include <future>
#include <list>
#include <map>

#include "engine/render/Gl.h"
#include "engine/ui/SpriteSource.h"

namespace Engine {

/// Keeps the rasters of sprites in textures: the small ones together on pages, each large one on a page of its own.
class SpriteAtlas {
public:
    struct Region {
        /// 0 for an empty sprite.
        GLuint texture = 0;
        /// The texture coordinates of the sprite's bottom left and top right corners.
        Box uv;
    };

    /// Rasterises it if need be. Good until the next frame. A sprite that fails is reported once and stays blank.
    Region Find(const Rendition& rendition);
    /// Starts and collects the work of Sprite::Warm. Over the memory budget, drops the pages longest out of use.
    void EndFrame();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };
    struct Page {
        Gl::Texture texture;
        std::vector<Shelf> shelves;
        std::int64_t lastUse = 0;

        std::optional<glm::ivec2> Allocate(glm::ivec2 room);
    };
    struct Slot {
        Page* page = nullptr;
        glm::ivec2 corner{0};
        glm::ivec2 room{0};
    };
    struct Entry {
        /// Once this is gone, the slot is free.
        std::weak_ptr<const Sprite::Source> source;
        Slot slot;
        Region region;
    };
    using Key = std::tuple<const Sprite::Source*, int, int>;
    struct Job {
        Rendition rendition;
        std::future<Raster> raster;
    };

    static Key KeyOf(const Rendition& rendition);
    Raster Rasterise(const Rendition& rendition);
    Entry Store(const Raster& raster);
    Slot Allocate(glm::ivec2 size);
    std::optional<Slot> Reclaim(glm::ivec2 room);
    void TendJobs();
    void Trim();

    std::list<Page> pages;
    std::map<Key, Entry> entries;
    std::map<Key, Job> jobs;
    std::int64_t frame = 0;
};

}  // namespace Engine
