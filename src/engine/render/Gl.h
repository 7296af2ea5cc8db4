#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <glm/glm.hpp>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Bitmap.h"

/// Owners of OpenGL ES objects, for the engine's renderers only. Each needs a current context for all of its life.
namespace Engine::Gl {

enum class Kind { Program, Texture, Renderbuffer, Framebuffer, Buffer, VertexArray };

/// The name of one GL object, made and deleted with this.
class Name {
public:
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator GLuint() const { return id; }

private:
    Kind kind;
    GLuint id = 0;
};

class Shader {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines; `prelude` goes in front of both.
    /// Throws with the compiler's message.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude = "");

    void Use() const { glUseProgram(name); }

    // Uniforms of the shader in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat3& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    Name name{Kind::Program};
};

/// Filtered linearly and clamped at its edges.
class Texture {
public:
    /// Of undefined content. `format` is GL_RGBA8, GL_R8 or a depth format.
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8);
    /// The picture's top row is at v = 0.
    explicit Texture(const Bitmap& picture, bool mipmaps = false);

    /// Replaces a rectangle with tightly packed bytes; `layout` is GL_RGBA or GL_RED.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const void* bytes, GLenum layout = GL_RGBA);
    void Bind(int unit = 0) const;

    GLuint Id() const { return name; }
    glm::ivec2 Size() const { return size; }

private:
    Name name{Kind::Texture};
    glm::ivec2 size;
};

/// A picture to draw into. Its bottom row is at v = 0.
class Framebuffer {
public:
    struct Options {
        bool depth = false;
        /// Above 1, what is drawn reaches Picture() by Resolve().
        int samples = 1;
        /// With samples, they cover only one of this many bands across the picture at a time, which divides their
        /// memory by as much: each band is drawn and resolved in turn.
        int bands = 1;
    };

    explicit Framebuffer(glm::ivec2 size) : Framebuffer(size, Options{}) {}
    Framebuffer(glm::ivec2 size, Options options);

    /// Draws here from now on, over the whole size: all of it is seen in the band given, and only that band is kept.
    void Bind(int band = 0) const;
    /// Bands are drawn and resolved in order, and the picture is whole after the last.
    void Resolve(int band = 0) const;
    int Bands() const { return bands; }
    /// Copies the picture over all of the framebuffer `target` (0 is the window's), and leaves that bound.
    void CopyTo(GLuint target, glm::ivec2 targetSize) const;
    Bitmap Read() const;

    GLuint Id() const { return name; }
    const Texture& Picture() const { return picture; }
    glm::ivec2 Size() const { return picture.Size(); }

private:
    Texture picture;
    bool isMultisampled;
    int bands = 1;
    /// The height of a band, and of the samples.
    int bandHeight = 0;
    /// With bands, where each is resolved before it is copied to its place in the picture. There are two, so that a
    /// band is copied while the next is drawn, not before.
    std::array<std::optional<Texture>, 2> strips;
    Name name{Kind::Framebuffer};
    Name multisampled{Kind::Framebuffer};
    Name colorSamples{Kind::Renderbuffer};
    Name depth{Kind::Renderbuffer};
    std::array<Name, 2> stripFramebuffers{Name(Kind::Framebuffer), Name(Kind::Framebuffer)};

    void CopyStrip(int band) const;
};

/// One field of a vertex. Its place in the list is its location in the shader.
struct Attribute {
    int components = 0;
    std::size_t offset = 0;
    /// Integer types are normalised.
    GLenum type = GL_FLOAT;
};

/// Vertices and their indices, drawn as triangles.
class Buffer {
public:
    Buffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indexList,
              GLenum usage = GL_STATIC_DRAW);
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    Name array{Kind::VertexArray};
    Name vertices{Kind::Buffer};
    Name indices{Kind::Buffer};
    std::size_t indexCount = 0;
};

/// Whether the processor does the drawing, so that every pixel is dear.
bool IsSoftware();

}  // namespace Engine::Gl
