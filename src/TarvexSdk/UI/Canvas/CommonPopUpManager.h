#pragma once

#include "Engine/Canvas/Canvas.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI::Canvas {

/// Creates panels under the SDK's canvas.
class CommonPopUpManager {
public:
    /// None until `SetCanvas`.
    static Ref<SceneObject> CanvasObject();
    static void SetCanvas(Engine::Canvas& canvas);

    /// Offers a panel's template under a path.
    static void Register(std::string_view path, Template panel);
    /// Throws `InvalidOperationError` when there is no canvas, or no template at that path.
    static SceneObject& Init(std::string_view path);
};

} // namespace TarvexSdk::UI::Canvas
