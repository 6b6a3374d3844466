/*
 * Opens an EGL display on Mesa's surfaceless platform, creates a context there and makes it
 * current without a surface, so drawing has to go to framebuffer objects. A missing display or a
 * refused context ends in a GraphicsError.
 */
#include "Engine/Graphics/OffscreenContext.h"

#include "Engine/Graphics/GraphicsError.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine {

namespace {

[[noreturn]] void Fail(const char* why) {
    throw GraphicsError(std::string("OpenGL ES 3.0 is not available: ") + why);
}

} // namespace

OffscreenContext::OffscreenContext() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_display == EGL_NO_DISPLAY || !eglInitialize(_display, nullptr, nullptr))
        Fail("no driver draws without a display.");

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // eglCreateContext makes a context for the API that is bound on this thread, so the binding
    // comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        Fail("the driver refuses a context.");
}

// The display is one for the whole process and other contexts may use it, so it is not terminated.
OffscreenContext::~OffscreenContext() {
    // Another context may be current by now, and that one has to stay so.
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace Engine
