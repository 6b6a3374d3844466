#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Engine {
class Image;
class Label;
class Slider;
} // namespace Engine

namespace Root::UI::SceneUI {

/// The gauge over the station's tank. The tank shows it.
class FuelCounterUIController : public TarvexSdk::SceneSingleton<FuelCounterUIController> {
public:
    /// White; it blinks while the tank is empty.
    Ref<Engine::Image> fillBackground;
    Ref<Engine::Slider> countSlider;
    Ref<Engine::Label> countText;
    /// The gauge is about a third of this wide for each level of the tank.
    float maxWidth = 100;
    Color redColor = Colors::Red;

    void SetTarget(SceneObject& target) { _target = target; }

private:
    void Start() override;

    void Refresh();
    void ShowCount(int count);
    void SetWarning(bool isEmpty);

    Ref<SceneObject> _target;
    Tween _sequence;
    std::optional<int> _shownCount;
};

} // namespace Root::UI::SceneUI
