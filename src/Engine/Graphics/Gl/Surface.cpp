/*
 * Draws into a multisampled framebuffer with colour and depth, then averages it into a second one
 * that has colour alone. A picture takes BeginWorld, the world's draw calls, EndWorld and the
 * screen layer's draw calls, in this order. Read and CopyToWindow both take the second
 * framebuffer, so they see nothing of the world before EndWorld.
 */
#include "Engine/Graphics/Gl/Surface.h"

#include <algorithm>

namespace Engine::Gl {

namespace {

/// The most that every OpenGL ES 3.0 driver has to offer.
constexpr int SamplesPerPixel = 4;

} // namespace

Surface::Surface(glm::ivec2 size) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    Attach(GL_COLOR_ATTACHMENT0, _sampleColors, GL_RGBA8, SamplesPerPixel);
    Attach(GL_DEPTH_ATTACHMENT, _sampleDepths, GL_DEPTH_COMPONENT24, SamplesPerPixel);
    CheckFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _pixels);
    Attach(GL_COLOR_ATTACHMENT0, _pixelColors, GL_RGBA8, 0);
    CheckFramebuffer();
}

// The buffer is attached to whichever framebuffer is bound, so the constructor binds one before
// each group of calls.
void Surface::Attach(GLenum attachment, GLuint buffer, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Surface::BeginWorld(Vec3 background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, _size.x, _size.y);
    // glClear obeys the depth mask: left off by an earlier draw call, it would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Surface::EndWorld() const {
    Copy(_samples, _pixels, {0, 0, _size});
    glBindFramebuffer(GL_FRAMEBUFFER, _pixels);
}

Bitmap Surface::Read() const {
    const std::ptrdiff_t row = std::ptrdiff_t(_size.x) * 4;
    Bitmap bitmap{_size.x, _size.y, std::vector<std::uint8_t>(row * _size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pixels);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The driver gives the bottom row first.
    for (auto top = bitmap.pixels.begin(), bottom = bitmap.pixels.end() - row; top < bottom; bottom -= row) {
        // Rows trade places from both ends inward: of five, 0 and 4, then 1 and 3, while row 2
        // stays.
        std::swap_ranges(top, top + row, bottom);
        top += row;
    }
    return bitmap;
}

void Surface::CopyToWindow(glm::ivec4 box) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Copy(_pixels, 0, box);
}

void Surface::Copy(GLuint from, GLuint to, glm::ivec4 box) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Averaging samples needs equal sizes on both sides, which EndWorld ensures by passing the
    // whole surface as the box.
    const GLenum filter = glm::ivec2(box.z, box.w) == _size ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _size.x, _size.y, box.x, box.y, box.x + box.z, box.y + box.w, GL_COLOR_BUFFER_BIT,
                      filter);
}

} // namespace Engine::Gl
