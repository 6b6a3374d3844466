/*
 * Keeps a state with its two looks, and does nothing when set to the state it already has.
 */
#include "Engine/Canvas/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on)
        return;
    ShowState();
    // Raised last, so that a listener finds the state and the looks already changed.
    onValueChanged.Raise(on);
}

void Toggle::Release(bool isClick) {
    if (isClick)
        SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (onLook)
        onLook->SetActive(_isOn);
    if (offLook)
        offLook->SetActive(!_isOn);
}

} // namespace Engine
