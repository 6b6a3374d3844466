#pragma once

#include "Engine/Graphics/Gl/Objects.h"

namespace Engine {

/// How much sun and how much contact shade fall on the level ground that is in view, as a picture of half the
/// size. The ground fills the screen several layers deep, and a driver that draws in software shades every
/// one of them. Soft shade loses nothing at this size, and a layer then needs one look-up in place of five.
class GroundShade {
public:
    explicit GroundShade(glm::ivec2 screenSize);

    /// Draw calls go into the picture between these two. Afterwards shaders can read it.
    void Begin() const;
    void End() const;

private:
    glm::ivec2 _size;
    Gl::Texture _shade{GL_RGBA8, _size};
    Gl::Renderbuffer _depths;
    Gl::Framebuffer _framebuffer;
};

} // namespace Engine
