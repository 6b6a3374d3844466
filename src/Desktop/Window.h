#pragma once

#include "Desktop/Letterbox.h"
#include "Platform/Device.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace Desktop {

/// The game's window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
public:
    /// Without a size, the screen is portrait 1:2 and fitted to the display. Throws Engine::GraphicsError
    /// when there is no display or no OpenGL ES 3.0.
    Window(const char* title, std::optional<glm::ivec2> screenSize);

    /// Fixed at launch: a resized window only scales the picture.
    glm::ivec2 ScreenSize() const { return _screenSize; }
    /// Where the picture goes in the window, in the window's pixels.
    Letterbox PictureBox() const;
    void DescribeDisplay(Platform::Device& device) const;

    /// Hands what the player did to the engine's input. While minimised, it first takes a short nap.
    void HandleEvents();
    bool IsClosed() const { return _isClosed; }
    bool IsMinimised() const { return _isMinimised; }

    /// Shows what has been drawn.
    void Present() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void HandleWindowEvent(int kind);

    Video _video;
    glm::ivec2 _screenSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isClosed = false;
    bool _isMinimised = false;
    bool _isCursorLocked = false;
};

} // namespace Desktop
