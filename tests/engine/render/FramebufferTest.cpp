#include <gtest/gtest.h>

#include "engine/render/Gl.h"
#include "engine/system/Surface.h"

namespace {

using namespace Engine;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 cornerColor;
out vec4 color;
void main() {
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

struct Corner {
    glm::vec2 position;
    glm::vec4 color;
};

/// A slanted triangle whose colour runs across the picture, so that every band gets a different share of its
/// edges, and whose point sits exactly on the border of two bands.
Bitmap Drawn(glm::ivec2 size, Gl::Framebuffer::Options options) {
    const Gl::Shader shader(vertexShader, fragmentShader);
    Gl::Buffer triangle(sizeof(Corner), {{2, offsetof(Corner, position)}, {4, offsetof(Corner, color)}});
    const std::array<Corner, 3> corners{
        {{{-0.9f, -0.95f}, {1, 0, 0, 1}}, {{0.8f, -0.3f}, {0, 1, 0, 1}}, {{-0.2f, 0.9f}, {0, 0, 1, 1}}}};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    triangle.Fill(std::as_bytes(std::span(corners)), indices);

    const Gl::Framebuffer target(size, options);
    for (int band = 0; band < target.Bands(); ++band) {
        target.Bind(band);
        glClearColor(0.2f, 0.1f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shader.Use();
        triangle.Draw();
        target.Resolve(band);
    }
    return target.Read();
}

TEST(Framebuffer, APictureDrawnBandByBandIsTheWholePictureDrawnAtOnce) {
    const Surface surface;
    // 101 rows do not divide by three, so the last band is short.
    constexpr glm::ivec2 size{64, 101};
    const Bitmap whole = Drawn(size, {.depth = true, .samples = 4});
    for (const int bands : {2, 3, 7}) {
        const Bitmap banded = Drawn(size, {.depth = true, .samples = 4, .bands = bands});
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += banded.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0) << bands << " bands";
    }
    // Without samples there is nothing to band.
    EXPECT_EQ(Gl::Framebuffer(size, {.bands = 3}).Bands(), 1);
}

}  // namespace
