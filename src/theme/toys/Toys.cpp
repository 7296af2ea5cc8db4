#include "theme/toys/Toys.h"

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

Template::Builder ToyBuilder(char32_t glyph) {
    const Lazy<Mesh> mesh([glyph] { return Inflate(Cutout(LoadEmoji(glyph)).Mask(), ToyScale); });
    const Lazy<Bitmap> skin([glyph] { return Cutout(LoadEmoji(glyph)).Skin(); });
    return [mesh, skin](Object& toy) {
        toy.localScale = ToyScale;
        toy.Add<MeshRenderer>(mesh, Material{.texture = skin});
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
