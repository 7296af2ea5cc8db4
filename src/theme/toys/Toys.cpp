#include "theme/toys/Toys.h"

#include <list>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Emoji.h"
#include "engine/scene/Template.h"
#include "theme/toys/Cutout.h"
#include "theme/toys/Inflater.h"

namespace Theme {
namespace {

using namespace Engine;

constexpr Color selectionColor = Color::Hex(0xFFF7C2);

/// Holds the mesh and skin of the toy types played last, so that the next level, which shares most of its toys with
/// this one, need not build them again. An older type's parts go once no toy of it is about, so that memory does not
/// grow with every pack played: each type's parts take about a tenth of a megabyte.
class RecentParts {
public:
    struct Parts {
        char32_t glyph = 0;
        Lazy<Mesh> mesh;
        Lazy<Bitmap> skin;
    };

    static Parts Of(char32_t glyph) {
        static RecentParts recent;
        return recent.Find(glyph);
    }

private:
    /// Several levels' worth.
    static constexpr std::size_t kept = 96;

    Parts Find(char32_t glyph) {
        auto found = std::ranges::find(parts, glyph, &Parts::glyph);
        if (found == parts.end()) {
            if (parts.size() == kept) parts.pop_back();
            parts.push_front({glyph, Lazy<Mesh>([glyph] { return Inflate(Cutout(LoadEmoji(glyph)).Mask(), ToyScale); }),
                              Lazy<Bitmap>([glyph] { return Cutout(LoadEmoji(glyph)).Skin(); })});
            found = parts.begin();
        }
        parts.splice(parts.begin(), parts, found);
        return parts.front();
    }

    std::list<Parts> parts;
};

Template::Builder ToyBuilder(char32_t glyph) {
    return [glyph](Object& toy) {
        const RecentParts::Parts parts = RecentParts::Of(glyph);
        toy.localScale = ToyScale;
        toy.Add<MeshRenderer>(parts.mesh, Material{.texture = parts.skin});
        auto& outline = toy.Add<Outline>();
        outline.color = selectionColor;
        outline.SetEnabled(false);
    };
}

}  // namespace

void RegisterToys() {
    const Json packs = Assets::ReadJson("Packs/packs.json");
    for (const auto& [pack, toys] : packs.items()) {
        for (const auto& [toy, codePoint] : toys.items()) {
            const auto glyph = char32_t(std::stoul(codePoint.get<std::string>(), nullptr, 16));
            Templates::Register("Packs/" + pack + "/" + toy, ToyBuilder(glyph));
        }
    }
}

}  // namespace Theme
