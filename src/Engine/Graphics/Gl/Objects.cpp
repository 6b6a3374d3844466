/*
 * Wraps textures, render targets, vertex inputs and draw calls of OpenGL ES. A target is cleared
 * and bound by its beginning, and its end hands the texture to a unit for sampling. Between the
 * two a scissor guards the border, so they have to come in pairs.
 */
#include "Engine/Graphics/Gl/Objects.h"

#include "Engine/Graphics/GraphicsError.h"

namespace Engine::Gl {

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

Texture::Texture(GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, *this);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::HandTo(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *this);
    // Unit 0 is made active again, so that later binds do not replace the texture just handed
    // over.
    glActiveTexture(GL_TEXTURE0);
}

Target::Target(GLenum format, glm::ivec2 size) : _size(size), _texture(format, size) {
    const bool isDepth = format == GL_DEPTH_COMPONENT16;
    // Relies on the texture's constructor having left it bound.
    if (isDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, _texture, 0);
    CheckFramebuffer();
}

void Target::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // Clearing obeys the depth mask, so with writes off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Set after the clear, which it would limit too. A width of 1024 leaves columns 1 to 1022 open
    // to drawing.
    glScissor(1, 1, _size.x - 2, _size.y - 2);
}

void Target::End(int unit) const {
    glDisable(GL_SCISSOR_TEST);
    _texture.HandTo(unit);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than floats are normalized: an unsigned byte of 255 arrives as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), BufferOffset(offset));
}

void CheckFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError("The graphics driver cannot draw a picture of this size.");
}

void Tally::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t copies) {
    if (indexCount == 0 || copies == 0)
        return;
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(GLuint)), GLsizei(copies));
    ++drawCalls;
    // 36 indices in 10 copies count as 120 triangles.
    triangles += int(indexCount / 3 * copies);
}

void Tally::DrawOverAll() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    ++triangles;
}

} // namespace Engine::Gl
