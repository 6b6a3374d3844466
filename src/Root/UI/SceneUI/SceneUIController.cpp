/*
 * Copies a template under the canvas, ties the copy to its target and sets whether it begins
 * shown. The tables, the indicator and the emoji come back as their own types, for callers to fill
 * and show later; the signs come back as plain objects. A widget destroys itself once its target
 * is gone, so a returned reference must not be used after that.
 */
#include "Root/UI/SceneUI/SceneUIController.h"

#include "Engine/Canvas/Image.h"
#include "Root/UI/SceneUI/SceneFollowUIController.h"

namespace Root::UI::SceneUI {

namespace {

// The template must carry a `Widget`, since the copy is asked for it at once.
template <class Widget>
Widget& CreateWidget(const Template& model, SceneObject& canvas, SceneObject& target, bool isShown) {
    auto& widget = model.Copy(canvas).Get<Widget>();
    widget.Init(target);
    widget.SetShown(isShown);
    return widget;
}

// A sign has nothing to fill in, so its object is enough to show or hide it.
SceneObject& CreateSign(const Template& model, SceneObject& canvas, SceneObject& target) {
    return CreateWidget<SceneFollowUIController>(model, canvas, target, true).GetObject();
}

} // namespace

CounterTableUIController& SceneUIController::CreateCounterTable(int count, const Picture& picture,
                                                                SceneObject& target) {
    auto& table = CreateWidget<CounterTableUIController>(counterTableTemplate, *canvas, target, false);
    table.imageElement->picture = picture;
    // `ShowRemaining` would not do here: a count of 3 would show the table, which is to begin
    // hidden.
    table.ChangeCounter(count);
    return table;
}

ImageTableUIController& SceneUIController::CreateImageTable(const Picture& picture, SceneObject& target) {
    auto& table = CreateWidget<ImageTableUIController>(imageTableTemplate, *canvas, target, false);
    table.imageElement->picture = picture;
    return table;
}

ActionIndicatorUIController& SceneUIController::CreateActionIndicator(SceneObject& target) {
    return CreateWidget<ActionIndicatorUIController>(actionIndicatorTemplate, *canvas, target, false);
}

EmojiUIController& SceneUIController::CreateEmojiUI(SceneObject& target) {
    // It may stay hidden, since `ShowEmoji` shows it and hides it again when the rise ends.
    return CreateWidget<EmojiUIController>(emojiTemplate, *canvas, target, false);
}

SceneObject& SceneUIController::CreateNoFuelIndicator(SceneObject& target) {
    return CreateSign(noFuelIndicatorTemplate, *canvas, target);
}

SceneObject& SceneUIController::CreateMaxLabel(SceneObject& target) {
    return CreateSign(maxLabelTemplate, *canvas, target);
}

SceneObject& SceneUIController::CreateNoSeatsIndicator(SceneObject& target) {
    return CreateSign(noSeatsTemplate, *canvas, target);
}

} // namespace Root::UI::SceneUI
