#pragma once

#include "Engine/Text/Picture.h"
#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Engine {
class Image;
class Slider;
} // namespace Engine

namespace Root::UI::SceneUI {

/// A round badge that fills as something is done.
class ActionIndicatorUIController : public PinnedWidget {
public:
    Ref<Engine::Image> icon;
    Ref<Engine::Image> innerBackground;
    Ref<Engine::Image> fillBackground;
    Ref<Engine::Slider> progressSlider;

    ActionIndicatorUIController& SetIcon(const Engine::Picture& picture);
    ActionIndicatorUIController& SetInnerBackgroundColor(Color color);
    ActionIndicatorUIController& SetFillBackgroundColor(Color color);
    /// In 0..1.
    void SetProgress(float progress);

    bool IsPulsing() const { return _scaleAnimation.IsPlaying(); }
    void StartPulse();
    void StopPulse();

private:
    void Start() override { InitScale(); }

    /// The scale that its owner gave it. It may be asked to pulse before it was ever shown.
    float InitScale();

    std::optional<float> _initScale;
    Tween _scaleAnimation;
};

} // namespace Root::UI::SceneUI
