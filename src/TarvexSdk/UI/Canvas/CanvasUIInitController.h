#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI::Canvas {

/// Creates the SDK's canvas when it wakes, and hands it to `CommonPopUpManager`.
class CanvasUIInitController : public Component {
public:
    bool createEventSystemIfNotExists = true;
    /// Its own object unless set.
    Ref<SceneObject> parentForCanvas;

private:
    void Awake() override;
};

} // namespace TarvexSdk::UI::Canvas
