/*
 * Dresses a badge, sets its progress and makes it swell and shrink in a loop. Both ends of the
 * pulse are measured from one remembered scale, so pulses don't add up.
 */
#include "Root/UI/SceneUI/ActionIndicatorUIController.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Slider.h"

namespace Root::UI::SceneUI {

namespace {
constexpr float PulseSeconds = 0.5f;
}

ActionIndicatorUIController& ActionIndicatorUIController::SetIcon(const Picture& picture) {
    icon->picture = picture;
    return *this;
}

ActionIndicatorUIController& ActionIndicatorUIController::SetInnerBackgroundColor(Color color) {
    innerBackground->color = color;
    return *this;
}

ActionIndicatorUIController& ActionIndicatorUIController::SetFillBackgroundColor(Color color) {
    fillBackground->color = color;
    return *this;
}

void ActionIndicatorUIController::SetProgress(float progress) {
    progressSlider->SetValue(progress);
}

void ActionIndicatorUIController::StartPulse() {
    // A second call while the loop runs changes nothing. A badge of scale 2 swings between 2 and
    // 2.2, half a second each way.
    if (!IsPulsing())
        _scaleAnimation = Tweens::Scale(GetObject(), InitScale() * 1.1f, PulseSeconds)
                              .SetEase(Ease::InOutQuad)
                              .SetLoops(Tween::Forever, Loop::Yoyo);
}

void ActionIndicatorUIController::StopPulse() {
    // The endless loop has to end first, or it would pull against the way back.
    _scaleAnimation.Kill();
    Tweens::Scale(GetObject(), InitScale(), PulseSeconds);
}

float ActionIndicatorUIController::InitScale() {
    // Read once, before a pulse can change it; later calls must not measure a swollen badge.
    if (!_initScale)
        _initScale = GetObject().LocalScale().x;
    return *_initScale;
}

} // namespace Root::UI::SceneUI
