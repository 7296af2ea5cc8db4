/*
 * Creates, fills and deletes OpenGL ES objects, and draws with them. Name ties one GL object to a
 * C++ lifetime, and the shaders, textures, framebuffers and vertex buffers hold their objects
 * through it, so a constructor that throws still releases what it made. Drawing into a Framebuffer
 * goes through Bind, the draw calls and Resolve, band by band in rising order, before CopyTo or
 * Read sees the picture. The methods work through GL's global bindings and mostly leave them
 * changed, so the order of binds matters throughout.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// The version directive has to open the source, so this goes before the prelude.
constexpr std::string_view shaderHeader = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = std::string(shaderHeader).append(prelude).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // While attached, the shader is only flagged for deletion. It goes when it is detached or its
    // program is deleted, so the throw below leaks nothing.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

// Leaves the texture bound to the active unit. The storage is immutable: its size and format
// cannot change afterwards, only its content.
void Allocate(GLuint texture, glm::ivec2 size, GLenum format, int levels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Attaches to whichever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds that first.
// Zero samples give ordinary storage with one sample per pixel.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
    // Binds the target for reading as well, so that both bindings agree again.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

Name::Name(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    }
}

// Swapping hands the old object to `other`, whose destructor deletes it; assigning a name to
// itself changes nothing.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    return *this;
}

Name::~Name() {
    // A name that was moved from holds 0 and owns nothing.
    if (id == 0) return;
    switch (kind) {
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    }
}

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude) {
    Attach(name, GL_VERTEX_SHADER, prelude, vertex);
    Attach(name, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(name);
    // The linked program keeps what it needs; the compiled stages would otherwise stay with it for its whole life.
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(name, GLsizei(stages.size()), &count, stages.data());
    // Attach has already flagged each stage for deletion, so detaching frees it.
    for (GLsizei i = 0; i < count; ++i) glDetachShader(name, stages[std::size_t(i)]);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not link: ") + message.data());
}

// A uniform that the program does not have, or that the compiler dropped as unused, gets location
// -1, which GL ignores without an error. This holds for each overload.
void Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Shader::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Texture::Texture(glm::ivec2 size, GLenum format) : size(size) {
    Allocate(name, size, format, 1);
}

Texture::Texture(const Bitmap& picture, bool mipmaps) : size(picture.width, picture.height) {
    // A full chain halves the longer side down to 1: for 300 by 200, bit_width(300) = 9 levels,
    // from 300, 150, 75 and so on to 1.
    Allocate(name, size, GL_RGBA8, mipmaps ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1);
    Write({0, 0}, size, picture.pixels.data());
    // Works on the texture that Write has just bound, and needs level 0 to be filled already.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const void* bytes, GLenum layout) {
    glBindTexture(GL_TEXTURE_2D, name);
    // By default GL expects rows to start at multiples of 4 bytes. A GL_RED rectangle 5 pixels
    // wide would then be read at 8 bytes per row instead of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, layout, GL_UNSIGNED_BYTE, bytes);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // Allocate and Write bind to the active unit. Going back to unit 0 keeps them from replacing a
    // texture bound for drawing on another unit.
    glActiveTexture(GL_TEXTURE0);
}

Framebuffer::Framebuffer(glm::ivec2 size, Options options)
    : picture(size),
      isMultisampled(options.samples > 1),
      bands(isMultisampled ? std::clamp(options.bands, 1, size.y) : 1),
      bandHeight((size.y + bands - 1) / bands) {
    // All attachments of a framebuffer need the same sample count. Without multisampling the depth
    // storage therefore gets 0, to match the plain texture. The band height is rounded up: 1080
    // rows in 7 bands give 155 each, and the last band keeps 150.
    const int samples = isMultisampled ? options.samples : 0;
    const glm::ivec2 storage(size.x, bandHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    // Switches to the framebuffer that is drawn into, which with samples is `multisampled`. The
    // storage below is attached to that one, and the check tests it.
    Bind();
    if (isMultisampled) AttachStorage(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, storage, samples);
    if (options.depth) AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, storage, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw into a picture");
    }
    if (bands > 1) {
        for (std::size_t i = 0; i < strips.size(); ++i) {
            strips[i].emplace(storage);
            // The last strip's framebuffer stays bound after this loop, so Bind has to come before
            // any drawing.
            glBindFramebuffer(GL_FRAMEBUFFER, stripFramebuffers[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, strips[i]->Id(), 0);
        }
    }
}

void Framebuffer::Bind(int band) const {
    glBindFramebuffer(GL_FRAMEBUFFER, isMultisampled ? multisampled : name);
    // The band's pixels fall on the samples: the rest of the picture lies beyond them and is clipped.
    glViewport(0, -band * bandHeight, Size().x, Size().y);
}

void Framebuffer::Resolve(int band) const {
    if (!isMultisampled) return;
    // One band covers the whole picture, so the rectangles match and no strip is needed.
    if (bands == 1) return Blit(multisampled, Size(), name, Size());
    // Samples resolve only onto the same rectangle, so a band goes through a strip of its own size. It reaches its
    // place in the picture after the next band is resolved: copied at once, it would wait for its own drawing.
    const glm::ivec2 rows(Size().x, bandHeight);
    // Strips alternate. With three bands, band 0 goes to strip 0; band 1 goes to strip 1, then
    // strip 0 is copied out; band 2 reuses strip 0, then strip 1 is copied, and strip 0 at once,
    // as no later call would do it. Skipping a band or changing the order would copy stale rows.
    Blit(multisampled, rows, stripFramebuffers[std::size_t(band % 2)], rows);
    if (band > 0) CopyStrip(band - 1);
    if (band == bands - 1) CopyStrip(band);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void Framebuffer::CopyStrip(int band) const {
    const int bottom = band * bandHeight;
    // Cuts off the rows of the last band that lie above the picture.
    const int rows = std::min(bandHeight, Size().y - bottom);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stripFramebuffers[std::size_t(band % 2)]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
    glBlitFramebuffer(0, 0, Size().x, rows, 0, bottom, Size().x, bottom + rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyTo(GLuint target, glm::ivec2 targetSize) const {
    Blit(name, Size(), target, targetSize);
}

// Reads the resolved picture, not the samples. GL delivers the bottom row first, so the rows are
// swapped in pairs to put the top one first; with an odd height the middle row stays where it is.
Bitmap Framebuffer::Read() const {
    Bitmap read(Size().x, Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    for (int y = 0; y < read.height / 2; ++y) {
        std::swap_ranges(&read.At(0, y), &read.At(0, y) + read.width, &read.At(0, read.height - 1 - y));
    }
    return read;
}

Buffer::Buffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array remembers this index binding, but not the GL_ARRAY_BUFFER one. That is why
    // Fill binds `vertices` again and leaves `indices` out.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Records the buffer now bound to GL_ARRAY_BUFFER as the attribute's source. Normalising
        // maps an unsigned byte of 255 to 1.0 in the shader.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Buffer::Fill(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indexList, GLenum usage) {
    // Has to come first: the index data below goes to the index buffer of whichever vertex array
    // is bound.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes.size()), vertexBytes.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexList.size_bytes()), indexList.data(), usage);
    indexCount = indexList.size();
}

void Buffer::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(array);
    // GL takes the start as a byte offset into the index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

// Recognises two software rasterisers by the renderer's name. Without a current context
// glGetString gives null, from which no string_view can be made.
bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

}  // namespace Engine::Gl
