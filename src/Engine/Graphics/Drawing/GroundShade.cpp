/*
 * Renders into a colour texture with a depth buffer of its own, and hands the texture to a fixed
 * unit at the end.
 */
#include "Engine/Graphics/Drawing/GroundShade.h"

#include "Engine/Graphics/Gl/Program.h"

namespace Engine {

// Rounded up, so that an odd screen is still covered: 1281 by 721 gives 641 by 361.
GroundShade::GroundShade(glm::ivec2 screenSize) : _size((screenSize + 1) / 2) {
    glBindRenderbuffer(GL_RENDERBUFFER, _depths);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _shade, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depths);
    Gl::CheckFramebuffer();
}

void GroundShade::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // Beyond the ground's edge the sun shines.
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GroundShade::End() const {
    _shade.HandTo(Gl::GroundShadeUnit);
}

} // namespace Engine
