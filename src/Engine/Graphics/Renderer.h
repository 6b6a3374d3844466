#pragma once

#include "Engine/Graphics/DrawStats.h"
#include "Engine/Text/Bitmap.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Engine {

class SnapshotPainter;

/// Draws the running engine's pictures, and changes nothing in its game. An OpenGL ES 3.0 context has to be
/// current for as long as it lives. Throws `GraphicsError` when the driver fails it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The screen as the player sees it.
    DrawStats DrawScreen();
    /// The whole lot from above, with the components' marks.
    void DrawOverview();

    // These three take the picture that was drawn last.

    /// Drawing goes on in the background until this, or one of the two below, has waited for it.
    void Finish() const;
    Bitmap Read() const;
    /// Scales it into a box (x, y, width, height) of the context's window, and blackens the rest.
    void CopyToWindow(glm::ivec4 box) const;

private:
    std::unique_ptr<SnapshotPainter> _painter;
};

/// The bad labels that `Renderer::DrawScreen` would count. It draws nothing, and needs no context.
std::vector<std::string> FindBadLabels();

} // namespace Engine
