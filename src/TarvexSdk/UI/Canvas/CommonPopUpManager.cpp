/*
 * Keeps one canvas and a table of panel templates in shared state. `SetCanvas` and `Register` may
 * come in either order, but both must precede the `Init` that copies a template under the canvas.
 */
#include "TarvexSdk/UI/Canvas/CommonPopUpManager.h"

#include <map>

namespace TarvexSdk::UI::Canvas {
namespace {

struct State {
    Ref<SceneObject> canvasObject;
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, Template, std::less<>> panels;
};

} // namespace

Ref<SceneObject> CommonPopUpManager::CanvasObject() {
    return Slot<State>().canvasObject;
}

void CommonPopUpManager::SetCanvas(Engine::Canvas& canvas) {
    Slot<State>().canvasObject = canvas.GetObject();
}

void CommonPopUpManager::Register(std::string_view path, Template panel) {
    // Registering a path again replaces its template; panels already created stay.
    Slot<State>().panels[std::string(path)] = std::move(panel);
}

SceneObject& CommonPopUpManager::Init(std::string_view path) {
    if (!CanvasObject())
        throw InvalidOperationError("You need SetCanvas before user CommonPopUpManager");
    const auto& panels = Slot<State>().panels;
    const auto panel = panels.find(path);
    if (panel == panels.end())
        throw InvalidOperationError(fmt::format("There is no panel <{}>", path));
    return panel->second.Copy(*CanvasObject());
}

} // namespace TarvexSdk::UI::Canvas
