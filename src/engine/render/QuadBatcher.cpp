/*
 * Turns a list of quads into vertices, indices and one texture name per quad, then draws ranges of
 * them in list order. Load must come before Draw, which relies on the buffer and texture names
 * that the last Load left. Neighbours with the same texture share a call, but quads are never
 * reordered, since each one blends over those before it.
 */
#include "engine/render/QuadBatcher.h"

#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr std::string_view texturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr std::string_view plainShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

}  // namespace

QuadBatcher::QuadBatcher()
    : textured(vertexShader, texturedShader),
      plain(vertexShader, plainShader),
      buffer(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                              {2, offsetof(Vertex, uv)},
                              {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}) {}

void QuadBatcher::Load(std::span<const Quad> quads) {
    vertices.clear();
    indices.clear();
    textures.clear();
    const Vec2 halfCanvas = Screen::CanvasBox().max;
    for (const Quad& quad : quads) {
        const SpriteAtlas::Region region = atlas.Find(quad.rendition);
        textures.push_back(region.texture);
        for (const std::uint32_t index : quadIndices) indices.push_back(std::uint32_t(vertices.size()) + index);
        for (const auto& [position, uv] : quad.corners) {
            // Canvas positions are centred on the origin, so half the canvas scales them to clip
            // space: at a half width of 100, x = 50 becomes 0.5.
            vertices.push_back({position / halfCanvas, glm::mix(region.uv.min, region.uv.max, uv), quad.color});
        }
    }
    // This may delete atlas pages, but not those used since the last EndFrame, so the names in
    // `textures` stay good for Draw.
    atlas.EndFrame();
    buffer.Fill(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);
}

std::size_t QuadBatcher::Draw(std::size_t first, std::size_t end, bool opaqueBase) const {
    std::size_t calls = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    while (first < end) {
        // An opaque base needs a call of its own, as blending cannot change within one. Textures
        // 5, 5, 5, 0 then take three calls: quad 0, quads 1 and 2, quad 3.
        const bool blends = first > 0 || !opaqueBase;
        std::size_t next = first + 1;
        while (blends && next < end && textures[next] == textures[first]) ++next;
        (blends ? glEnable : glDisable)(GL_BLEND);
        (textures[first] != 0 ? textured : plain).Use();
        glBindTexture(GL_TEXTURE_2D, textures[first]);
        buffer.Draw(first * quadIndices.size(), (next - first) * quadIndices.size());
        ++calls;
        first = next;
    }
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace Engine
