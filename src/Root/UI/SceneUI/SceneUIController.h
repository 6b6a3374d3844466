#pragma once

#include "Root/UI/SceneUI/ActionIndicatorUIController.h"
#include "Root/UI/SceneUI/CounterTableUIController.h"
#include "Root/UI/SceneUI/EmojiUIController.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI::SceneUI {

/// Makes the widgets that hang over objects of the world. Each is destroyed with its target.
class SceneUIController : public TarvexSdk::SceneSingleton<SceneUIController> {
public:
    Template counterTableTemplate;
    Template imageTableTemplate;
    Template actionIndicatorTemplate;
    /// These three carry a `SceneFollowUIController`.
    Template noFuelIndicatorTemplate;
    Template maxLabelTemplate;
    Template noSeatsTemplate;
    Template emojiTemplate;
    /// The canvas element under which the widgets are made.
    Ref<SceneObject> canvas;

    /// These four begin hidden.
    CounterTableUIController& CreateCounterTable(int count, const Engine::Picture& picture,
                                                 SceneObject& target);
    ImageTableUIController& CreateImageTable(const Engine::Picture& picture, SceneObject& target);
    ActionIndicatorUIController& CreateActionIndicator(SceneObject& target);
    EmojiUIController& CreateEmojiUI(SceneObject& target);

    /// These three begin shown.
    SceneObject& CreateNoFuelIndicator(SceneObject& target);
    SceneObject& CreateMaxLabel(SceneObject& target);
    SceneObject& CreateNoSeatsIndicator(SceneObject& target);
};

} // namespace Root::UI::SceneUI
