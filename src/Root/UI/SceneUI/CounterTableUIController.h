#pragma once

#include "Root/UI/SceneUI/ImageTableUIController.h"

namespace Engine {
class Label;
}

namespace Root::UI::SceneUI {

/// A picture with a number: how many of something a customer waits for.
class CounterTableUIController : public ImageTableUIController {
public:
    Ref<Engine::Label> counterLabel;

    void ChangeCounter(int count);
    /// Shows the count, and hides the widget when there is nothing left to wait for.
    void ShowRemaining(int count);
};

} // namespace Root::UI::SceneUI
