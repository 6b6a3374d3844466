#pragma once

#include <glm/glm.hpp>

namespace Desktop {

/// The game's screen, as large as it fits in the middle of a window.
class Letterbox {
public:
    Letterbox(glm::vec2 screenSize, glm::vec2 windowSize)
        : _windowSize(glm::max(windowSize, 1.f)),
          _scale(glm::min(_windowSize.x / screenSize.x, _windowSize.y / screenSize.y)),
          _size(glm::round(screenSize * _scale)), _corner(glm::floor((_windowSize - _size) / 2.f)) {}

    glm::vec2 WindowSize() const { return _windowSize; }
    /// x, y, width and height in window pixels from the bottom left.
    glm::ivec4 Box() const { return {_corner, _size}; }
    /// From window pixels from the top left to screen pixels from the bottom left.
    glm::vec2 ToScreen(glm::vec2 point) const {
        return (glm::vec2(point.x, _windowSize.y - point.y) - _corner) / _scale;
    }

private:
    glm::vec2 _windowSize;
    float _scale;
    glm::vec2 _size;
    glm::vec2 _corner;
};

} // namespace Desktop
