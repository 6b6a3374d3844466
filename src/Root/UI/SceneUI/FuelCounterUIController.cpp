/*
 * Redraws the tank's gauge after camera updates, but only while its object is active. `Start`
 * hides it, and `Refresh` hides it again when there is no capacity or no target; nothing here
 * shows it, so that is left to whoever owns the tank.
 */
#include "Root/UI/SceneUI/FuelCounterUIController.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Slider.h"
#include "Root/Camera/CameraManager.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/UI/SceneUI/PinnedWidget.h"

namespace Root::UI::SceneUI {

void FuelCounterUIController::Start() {
    GetObject().SetActive(false);
    Camera::CameraManager::CameraUpdatePositionEvent().Add(this, [this] {
        if (GetObject().IsActive())
            Refresh();
    });
}

void FuelCounterUIController::Refresh() {
    const auto& tank = GasProduction::GasWarehouseManagerController::Instance();
    // This also keeps the division below from dividing by zero.
    if (tank.MaxGasCount() == 0 || !_target) {
        GetObject().SetActive(false);
        return;
    }
    PlaceOver(GetObject(), _target->Position());
    countSlider->SetValue(tank.GasCount / tank.MaxGasCount());
    // At level 2 a `maxWidth` of 100 gives 68, and at level 3 it gives 102.
    Get<RectTransform>().size.x = maxWidth * float(tank.GetGasWarehouseLevel()) * 0.34f;
    ShowCount(int(tank.GasCount));
    SetWarning(tank.IsEmpty());
}

void FuelCounterUIController::ShowCount(int count) {
    // The text is rebuilt only when the whole number changes. Nothing is remembered at first, so
    // even a count of 0 gets written.
    if (std::exchange(_shownCount, count) != count)
        countText->SetText(fmt::format("{0}", count));
}

void FuelCounterUIController::SetWarning(bool isEmpty) {
    // Whether the blink is playing stands for the warning's state, so repeated calls don't restart
    // it.
    if (isEmpty == _sequence.IsPlaying())
        return;
    Tweens::Kill(*fillBackground);
    if (isEmpty)
        _sequence = Sequence(*fillBackground)
                        .Append(fillBackground->TweenColor(redColor, 1))
                        .Append(fillBackground->TweenColor(Colors::White, 1))
                        .SetLoops(Tween::Forever);
    else
        fillBackground->TweenColor(Colors::White, 1);
}

} // namespace Root::UI::SceneUI
