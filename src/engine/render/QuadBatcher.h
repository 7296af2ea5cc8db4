#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Painter.h"

namespace Engine {

/// Draws the interface's quads, with one call for each run of them that shares a texture.
class QuadBatcher {
public:
    QuadBatcher();

    /// Makes these the quads to draw, and rasterises the sprites that they lack.
    void Load(std::span<const Quad> quads);
    /// Draws those from `first` up to `end`. With `opaqueBase`, quad 0 replaces what is below it. Returns the number
    /// of draw calls that took.
    std::size_t Draw(std::size_t first, std::size_t end, bool opaqueBase) const;

private:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        glm::u8vec4 color{0};
    };

    SpriteAtlas atlas;
    Gl::Shader textured;
    Gl::Shader plain;
    Gl::Buffer buffer;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Of each quad; 0 for a plain colour.
    std::vector<GLuint> textures;
};

}  // namespace Engine
