#pragma once

#include "Engine/Canvas/Control.h"

namespace Engine {

/// A switch that a tap flips. It starts off.
class Toggle : public Control {
public:
    /// Raised whenever the state changes, by whomever.
    Event<bool> onValueChanged;
    /// Each is active only in its state; either may be none.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void Release(bool isClick) override;

private:
    void Awake() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
};

} // namespace Engine
