#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include <span>
#include <vector>

/// Owners of the driver's objects. All need a current context, from their birth to their end.
namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &_name); }
    ~Object() { Delete(1, &_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Sampled linearly and clamped at its edges. It is left bound.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    Texture(GLenum format, glm::ivec2 size);

    /// Lets the shaders read it on a texture unit.
    void HandTo(int unit) const;
};

/// A texture that is drawn into: of depths, which are compared when it is sampled, or of colours. Its
/// outermost texels stay empty, so that it reads as empty all round.
class Target {
public:
    Target(GLenum format, glm::ivec2 size);

    /// Empties it. Draw calls go into it from here on.
    void Begin() const;
    /// Hands it to the shaders on a texture unit.
    void End(int unit) const;

private:
    glm::ivec2 _size;
    Texture _texture;
    Framebuffer _framebuffer;
};

/// Replaces all that the buffer holds, and leaves it bound.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

/// Feeds a shader's input from the bound buffer. Whole-number types arrive as fractions.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Throws GraphicsError unless the bound framebuffer can be drawn to.
void CheckFramebuffer();

/// Makes every draw call, and counts them.
struct Tally {
    int drawCalls = 0;
    int triangles = 0;

    /// Draws a run of the bound index buffer.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t copies = 1);
    /// Draws one triangle, whose corners the shader makes up.
    void DrawOverAll();
};

} // namespace Engine::Gl
