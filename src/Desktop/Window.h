#pragma once

#include "Desktop/Letterbox.h"
#include "Platform/Device.h"

#include <memory>

struct SDL_Window;

namespace Desktop {

/// The game's window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
public:
    /// The screen's size is fixed: a resized window only scales the picture. Throws Engine::GraphicsError
    /// when there is no display or no OpenGL ES 3.0.
    Window(const char* title, glm::ivec2 screenSize);

    /// Portrait 1:2, fitted to the display. With no display it is some such size all the same.
    static glm::ivec2 FittedScreenSize();

    /// Where the picture goes in the window, in the window's pixels.
    Letterbox PictureBox() const;
    void DescribeDisplay(Platform::Device& device) const;

    /// Hands what the player did to the engine's input.
    void HandleEvents();
    bool IsClosed() const { return _isClosed; }
    bool IsMinimised() const { return _isMinimised; }

    /// Shows what has been drawn.
    void Present() const;

private:
    struct Video {
        Video();
        ~Video();
        bool isUp;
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
