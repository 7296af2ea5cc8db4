/*
 * Builds the toys of every pack and checks the meshes that come out. Three tests register the toys
 * under a new App and go through Templates and the pack list; the last one draws a shape of its
 * own and feeds it straight to Theme::Inflate.
 */
#include "theme/toys/Toys.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/App.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Template.h"
#include "theme/toys/Inflater.h"

namespace {

using namespace Engine;

// An edge counts +1 when walked from the lower index to the higher and -1 the other way, so
// neighbouring triangles of the same winding cancel out. Indices 5, 6, 7 walk 5-6, 6-7 and, by i -
// 2, 7-5. The edge of a hole is walked once and keeps a sum other than 0. An empty mesh passes.
bool IsWatertight(const Mesh& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::uint32_t from = mesh.indices[i];
        const std::uint32_t to = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](const auto& side) { return side.second == 0; });
}

TEST(Toys, EveryPackIsFullAndNoToyOccursTwice) {
    App app;
    Theme::RegisterToys();
    EXPECT_EQ(Templates::LoadAll("Packs/Pack00").size(), 48u);
    EXPECT_EQ(Templates::LoadAll("Packs/PackChristmas").size(), 8u);
    for (int pack = 1; pack <= 105; ++pack) {
        EXPECT_EQ(Templates::LoadAll(fmt::format("Packs/Pack{:02}", pack)).size(), 4u) << pack;
    }
    std::set<std::string> glyphs;
    for (const Json& pack : Assets::ReadJson("Packs/packs.json")) {
        for (const Json& glyph : pack) EXPECT_TRUE(glyphs.insert(glyph.get<std::string>()).second) << glyph;
    }
}

TEST(Toys, EveryToyInflatesToAClosedPlumpMeshOfTheCommonSize) {
    App app;
    Theme::RegisterToys();
    // Kept in a variable because items() only refers to the Json, and a temporary could be gone
    // once the loop starts.
    const Json packs = Assets::ReadJson("Packs/packs.json");
    for (const auto& pack : packs.items()) {
        for (const Template& toy : Templates::LoadAll("Packs/" + pack.key())) {
            const Mesh& mesh = *toy.Instantiate().Require<MeshRenderer>().mesh;
            const Vec3 size = mesh.bounds.Size() * Theme::ToyScale;
            EXPECT_NEAR(std::max(size.x, size.z), 1.5f, 0.25f) << toy.Name();
            EXPECT_NEAR(size.y, 0.7f, 0.55f) << toy.Name();
            EXPECT_TRUE(IsWatertight(mesh)) << toy.Name();
        }
    }
}

TEST(Toys, ShareTheirPartsWhileTheirTypeWasPlayedOfLateButNotForever) {
    App app;
    Theme::RegisterToys();
    const auto partsOf = [](const Template& toy) {
        const auto& renderer = toy.Instantiate().Require<MeshRenderer>();
        return std::pair(renderer.mesh, renderer.material.texture);
    };
    const Template apple = Templates::LoadAll("Packs/Pack00").front();
    const auto first = partsOf(apple);
    EXPECT_EQ(partsOf(apple), first);

    // A long game goes through every pack; its first toys are built again, not kept all along.
    const Json packs = Assets::ReadJson("Packs/packs.json");
    for (const auto& pack : packs.items()) {
        for (const Template& toy : Templates::LoadAll("Packs/" + pack.key())) partsOf(toy);
    }
    EXPECT_NE(partsOf(apple).first, first.first);
}

TEST(Toys, AThinStemSurvivesWhereverItFallsOnTheLattice) {
    // Eight neighbouring columns try each offset the stem can have to a lattice step of up to
    // eight pixels.
    for (int left = 66; left < 74; ++left) {
        Theme::Grid dumbbell;
        Theme::ForEachPixel(8, [&](glm::ivec2 pixel) {
            // The weights take the rows up to 36 and from 108 on, 60 columns wide; between them
            // only the stem's two columns, left and left + 1, are filled.
            const bool isWeight = std::abs(pixel.y - 72) > 35 && std::abs(pixel.x - left - 0.5f) < 30;
            dumbbell[pixel] = isWeight || (pixel.x >= left && pixel.x < left + 2);
        });
        const Mesh mesh = Theme::Inflate(dumbbell, Vec3(1));
        // Rays straight down at x = 0 follow the stem's length; one that hits nothing has found a
        // gap.
        for (float z = -0.4f; z < 0.4f; z += 0.05f) ASSERT_TRUE(mesh.Intersect({{0, 1, z}, -Up})) << left;
    }
}

}  // namespace
