#include "engine/scene/Scene.h"
#include "matchpass/support/DropShadow.h"
#include "matchpass/support/GrayScaleButton.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::SupportLib;
using Engine::Color;

namespace {

struct PassSupportTest : ScenePlay {};

}  // namespace

TEST_F(PassSupportTest, AShadowDrawsFiveFaintLayersThatDriftBehindTheGraphic) {
    auto& shadow = Engine::Scene::Create("Shadow").Add<DropShadow>();
    Step();
    std::vector<UiVertex> mesh{{{100, 50, 0}, {255, 255, 255, 255}}};
    shadow.ModifyMesh(mesh);

    ASSERT_EQ(mesh.size(), 6u);
    for (int layer = 0; layer < 5; ++layer) {
        const float f = float(layer) / 5;
        EXPECT_FLOAT_EQ(mesh[std::size_t(layer)].position.x, 100 * (1 + 0.01f * f) + f) << layer;
        EXPECT_FLOAT_EQ(mesh[std::size_t(layer)].position.y, 50 * (1 + 0.01f * f) - f) << layer;
        EXPECT_EQ(mesh[std::size_t(layer)].color, glm::u8vec4(0, 0, 0, 128 / 5)) << layer;
    }
    EXPECT_EQ(mesh.back().color, glm::u8vec4(255));

    shadow.SetEnabled(false);
    std::vector<UiVertex> untouched{{{1, 2, 0}}};
    shadow.ModifyMesh(untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(PassGreyScale, KeepsTheAlphaAndWeighsTheChannelsByLuminance) {
    const Color grey = GrayScaleButton::ConvertToGrayScale({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(grey.r, 0.299f);
    EXPECT_FLOAT_EQ(grey.g, 0.299f);
    EXPECT_FLOAT_EQ(grey.b, 0.299f);
    EXPECT_FLOAT_EQ(GrayScaleButton::ConvertToGrayScale({0, 1, 0, 0.5f}).a, 0.5f);
}
