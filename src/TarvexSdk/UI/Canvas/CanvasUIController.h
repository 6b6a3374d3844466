#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI::Canvas {

/// The base of canvas panels that close themselves.
class CanvasUIController : public Component {
public:
    CanvasUIController();

    /// The panels that have been neither closed nor destroyed, the oldest first.
    static std::vector<Ref<CanvasUIController>> ActiveUIControllers();

    void Close();
};

} // namespace TarvexSdk::UI::Canvas
