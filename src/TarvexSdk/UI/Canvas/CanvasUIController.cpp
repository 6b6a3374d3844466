/*
 * Panels enlist themselves when constructed and leave the shared list when closed, while those
 * destroyed in other ways are dropped at the next access through `LivingPanels`.
 */
#include "TarvexSdk/UI/Canvas/CanvasUIController.h"

namespace TarvexSdk::UI::Canvas {
namespace {

struct State {
    std::vector<Ref<CanvasUIController>> _activeUIControllers;
};

/// A scene takes its panels with it without closing them.
std::vector<Ref<CanvasUIController>>& LivingPanels() {
    auto& panels = Slot<State>()._activeUIControllers;
    std::erase(panels, nullptr);
    return panels;
}

} // namespace

CanvasUIController::CanvasUIController() {
    LivingPanels().emplace_back(this);
}

std::vector<Ref<CanvasUIController>> CanvasUIController::ActiveUIControllers() {
    // Returns a copy, so a caller may close panels while looping over it.
    return LivingPanels();
}

void CanvasUIController::Close() {
    std::erase(LivingPanels(), this);
    GetObject().SetActive(false).Destroy();
}

} // namespace TarvexSdk::UI::Canvas
