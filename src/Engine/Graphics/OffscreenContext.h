#pragma once

namespace Engine {

/// An OpenGL ES 3.0 context that needs no display. It is current on the thread that made it.
class OffscreenContext {
public:
    /// Throws GraphicsError when the machine has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
