/*
 * On waking, copies a canvas template that carries a sleeping event system, wakes that system if
 * needed, and passes the canvas on. Panels can be created through `CommonPopUpManager` only after
 * this.
 */
#include "TarvexSdk/UI/Canvas/CanvasUIInitController.h"

#include "Engine/Input/InputEventSystem.h"
#include "TarvexSdk/UI/Canvas/CommonPopUpManager.h"

namespace TarvexSdk::UI::Canvas {
namespace {

/// Above a scene's own canvas, and below the document pop-ups.
constexpr int SortOrder = 50;

Template SdkCanvas() {
    return {"TarvexSdkCanvas", [](SceneObject& canvas) {
                canvas.Add<Engine::Canvas>().sortOrder = SortOrder;
                // Starts inactive, so that it does not compete with an event system the scene
                // already has; `Awake` activates it when none is found.
                canvas.AddChild("EventSystem").SetActive(false).Add<InputEventSystem>();
            }};
}

} // namespace

void CanvasUIInitController::Awake() {
    SceneObject& canvas = SdkCanvas().Copy(parentForCanvas ? *parentForCanvas : GetObject());
    if (createEventSystemIfNotExists && !Scenes::FindFirst<InputEventSystem>())
        canvas.FindInChildren<InputEventSystem>(Inactive::Include)->GetObject().SetActive(true);
    CommonPopUpManager::SetCanvas(canvas.Get<Engine::Canvas>());
}

} // namespace TarvexSdk::UI::Canvas
