/*
 * Makes sprites from drawings, emoji, bitmaps and live textures, each backed by a shared source
 * that knows its size and rasterises itself on demand. Drawings and emoji stay in maps, so asking
 * twice gives the same source and equal sprites. Warm only queues a rendition, and
 * TakeWarmRequests hands over the queue and leaves it empty.
 */
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/core/RunStatics.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Emoji.h"
#include "engine/ui/SvgSource.h"

namespace Engine {
namespace {

constexpr Vec2 emojiSize{136, 128};

std::vector<Rendition> warmRequests;
const bool kept = RunStatics::Keep(warmRequests);

Raster Reduced(const Bitmap& picture, glm::ivec2 pixels) {
    Raster raster = Raster::Premultiplied(picture);
    // Only shrinks: a picture 100 pixels wide asked for at 300 comes back 100 wide, so callers
    // cannot count on the size they asked for.
    return pixels.x < raster.width ? raster.Resized(pixels) : raster;
}

struct BitmapSource : Sprite::Source {
    Raster Rasterise(glm::ivec2 pixels) const override { return Reduced(picture, pixels); }

    Bitmap picture;
};

struct EmojiSource : Sprite::Source {
    explicit EmojiSource(char32_t codePoint) : codePoint(codePoint) {
        name = fmt::format("U+{:04X}", std::uint32_t(codePoint));
        size = emojiSize;
    }
    Raster Rasterise(glm::ivec2 pixels) const override { return Reduced(LoadEmoji(codePoint), pixels); }

    char32_t codePoint;
};

struct LiveSource : Sprite::Source {
    // Ignores the size asked for, as the picture itself is in the live texture.
    Raster Rasterise(glm::ivec2) const override { return Raster(1, 1); }
};

std::string AssetPath(std::string_view name) {
    return fmt::format("Art/{}.svg", name);
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Source>, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        // Read before anything is inserted, so a missing file throws without leaving an entry, and
        // a later call tries again.
        auto drawing = std::make_shared<SvgSource>(std::string(name), Assets::ReadText(AssetPath(name)));
        found = loaded.emplace(name, std::move(drawing)).first;
    }
    source = found->second;
}

bool Sprite::Exists(std::string_view name) {
    return Assets::Exists(AssetPath(name));
}

Sprite Sprite::Emoji(char32_t codePoint) {
    static std::map<char32_t, Sprite> loaded;
    Sprite& sprite = loaded[codePoint];
    if (!sprite) sprite = Sprite(std::make_shared<EmojiSource>(codePoint));
    return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return {};
    auto made = std::make_shared<BitmapSource>();
    // The size must be taken before the bitmap is moved from.
    made->size = Vec2(bitmap.width, bitmap.height);
    made->picture = std::move(bitmap);
    return Sprite(std::move(made));
}

Sprite Sprite::FromTexture(std::shared_ptr<const LiveTexture> texture, Vec2 size) {
    auto made = std::make_shared<LiveSource>();
    made->size = size;
    made->live = std::move(texture);
    return Sprite(std::move(made));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::Size() const {
    return source ? source->size : Vec2(0);
}

Insets Sprite::Border() const {
    return source ? source->border : Insets{};
}

void Sprite::Warm(Vec2 shownSize) const {
    if (!source) return;
    const Vec2 ratio = shownSize / Size();
    // The larger ratio covers both sides: 100 by 50 shown at 200 by 200 needs 4. A sprite with a
    // border uses 1, since slicing does not magnify its rim.
    const Rendition wanted = Rendition::For(*this, Border() == Insets{} ? std::max(ratio.x, ratio.y) : 1);
    if (std::ranges::find(warmRequests, wanted) == warmRequests.end()) warmRequests.push_back(wanted);
}

std::vector<Rendition> Rendition::TakeWarmRequests() {
    return std::exchange(warmRequests, {});
}

}  // namespace Engine
