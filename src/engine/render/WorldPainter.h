#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/WorldView.h"

namespace Engine {

/// Turns a WorldView into pixels. It owns the shaders, and the GL copies of meshes and textures.
class WorldPainter {
public:
    WorldPainter();

    /// The picture has premultiplied alpha. Leaves depth testing, culling and blending off.
    void Paint(const WorldView& view, const Gl::Framebuffer& target);

private:
    template <class Copy>
    using Cache = std::map<std::weak_ptr<const void>, Copy, std::owner_less<>>;
    using Models = std::vector<const WorldView::Model*>;

    struct MeshBuffers {
        Gl::Buffer model;
        std::optional<Gl::Buffer> shadowCaster;
    };

    const MeshBuffers& BuffersOf(const Lazy<Mesh>& mesh);
    const Gl::Texture& TextureOf(const Lazy<Bitmap>& picture);

    void PaintShadowMap(const WorldView& view);
    void BlurShadowMap();
    /// Into the bound framebuffer, with the shadow map made: what reaches the rows of the picture that it keeps, from
    /// -1 at the bottom of the picture to 1 at its top.
    void PaintPicture(const WorldView& view, float lowestRow, float highestRow);
    void PaintSurfaces(const WorldView& view, const Gl::Shader& shader, const Models& models);
    void PaintOutlined(const WorldView& view, const Models& models);
    void PaintSpecks(const WorldView& view);

    Gl::Shader caster;
    Gl::Shader blur;
    Gl::Shader glossy;
    Gl::Shader painted;
    Gl::Shader outline;
    Gl::Shader speck;
    Gl::Framebuffer shadowMap;
    Gl::Framebuffer halfBlurred;
    Gl::Texture plainWhite;
    Gl::Buffer speckBuffer;
    Gl::Name noVertices{Gl::Kind::VertexArray};
    Cache<MeshBuffers> meshes;
    Cache<Gl::Texture> textures;
};

}  // namespace Engine
