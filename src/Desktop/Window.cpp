/*
 * Opens an SDL window with an OpenGL ES 3.0 context, passes its events to the engine's input and
 * shows finished frames. Video has to be up before the window, and the window before the context;
 * if one is missing, the constructor throws with SDL's reason. After that, HandleEvents drains the
 * event queue and keeps the closed and minimised flags, and Present swaps the buffers.
 */
#include "Desktop/Window.h"

#include "Desktop/ResidentDriver.h"
#include "Desktop/WindowInput.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Desktop {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw Engine::GraphicsError(what + ": " + SDL_GetError());
}

SDL_Window* Open(const char* title, glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // No depth buffer is required, so drawing to the window must not rely on one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

} // namespace

Window::Video::Video() {
    // Otherwise SDL would catch SIGINT and SIGTERM itself, which are QuitSignal's to answer.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Keeps a touch from arriving a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window also count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a window that nobody can see.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    // A failure is remembered, not thrown, because FittedScreenSize can do without a display.
    isUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Window::Video::~Video() {
    // SDL counts inits and quits, so only an init that succeeded may be paired with a quit.
    if (isUp)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title, glm::ivec2 screenSize)
    : _screenSize(screenSize), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (!_video.isUp)
        Fail("There is no display to open a window on");
    _window.reset(Open(title, screenSize));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // One check covers both a window and a context that could not be made.
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
    // The driver must already be loaded to be kept, so this follows the context.
    ResidentDriver::KeepLoaded();
    SDL_GL_SetSwapInterval(1);
    // Held keys are for walking, and must not bring up an input method.
    SDL_StopTextInput();
}

// The screen is twice as high as it is wide, so 9/20 of the display's height as width uses nine
// tenths of that height. A display of 1920 by 1040 gives 468 by 936; without one, the preset 540
// by 1200 gives 540 by 1080.
glm::ivec2 Window::FittedScreenSize() {
    SDL_Rect display{0, 0, 540, 1200};
    if (const Video video; video.isUp)
        SDL_GetDisplayUsableBounds(0, &display);
    // A tenth of the height is left for the title bar.
    const int width = std::min(display.h * 9 / 20, display.w);
    return {width, width * 2};
}

Letterbox Window::PictureBox() const {
    glm::ivec2 windowSize;
    // Asked anew at each call, so a resized window needs no handling of its own.
    SDL_GL_GetDrawableSize(_window.get(), &windowSize.x, &windowSize.y);
    return {_screenSize, windowSize};
}

// A value that SDL cannot tell, or gives as 0, leaves the device's own in place.
void Window::DescribeDisplay(Platform::Device& device) const {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        device.refreshRate = float(mode.refresh_rate);
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        device.dpi = dpi;
}

void Window::HandleEvents() {
    // SDL is told only when the game's wish has changed.
    if (_isCursorLocked != Engine::Input::IsCursorLocked()) {
        _isCursorLocked = !_isCursorLocked;
        SDL_SetRelativeMouseMode(SDL_bool(_isCursorLocked));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            _isClosed = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        else
            FeedInput(event, PictureBox());
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isMinimised = true;
        [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a key that is held now may go to another window, so without this it would
        // stay pressed.
        Engine::InputFeed::ReleaseAll();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _isMinimised = false;
        break;
    default:
        break;
    }
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Desktop
