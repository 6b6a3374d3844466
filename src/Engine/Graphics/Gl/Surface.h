#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Gl/Objects.h"
#include "Engine/Text/Bitmap.h"

#include <glm/vec4.hpp>

namespace Engine::Gl {

/// Where a picture is drawn: first the world, with several samples to a pixel, and then, once those are
/// averaged, the screen layer.
class Surface {
public:
    explicit Surface(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }

    /// Draw calls go to the samples from here on.
    void BeginWorld(Vec3 background) const;
    /// Draw calls go to the finished pixels from here on.
    void EndWorld() const;

    Bitmap Read() const;
    /// Scales the picture into a box (x, y, width, height) of the window, and blackens the rest.
    void CopyToWindow(glm::ivec4 box) const;

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples) const;
    void Copy(GLuint from, GLuint to, glm::ivec4 box) const;

    glm::ivec2 _size;
    Renderbuffer _sampleColors;
    Renderbuffer _sampleDepths;
    Renderbuffer _pixelColors;
    Framebuffer _samples;
    Framebuffer _pixels;
};

} // namespace Engine::Gl
