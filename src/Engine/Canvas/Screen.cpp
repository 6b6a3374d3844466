/*
 * Keeps the list of screen layers and treats them as one for presses and painting. Layers add
 * themselves when enabled, and `Layers` picks out the active ones and sorts them afresh for each
 * question. Painting runs through that order from the back, hit tests from the front.
 */
#include "Engine/Canvas/Screen.h"

#include "Engine/Canvas/PressRouter.h"
#include "Engine/Core/Launch.h"
#include "Engine/Scene/Runtime.h"

namespace Engine {
namespace {

struct ScreenState {
    std::vector<Ref<ScreenLayer>> layers;
    DrawList drawList;
};

struct Hit {
    ScreenLayer* layer = nullptr;
    SceneObject* object = nullptr;
};

Hit TopmostAt(Vec2 point) {
    const auto layers = Screen::Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if (!Runtime::IsPaused() || (*layer)->takesPressesWhilePaused)
            if (SceneObject* object = (*layer)->HitTest(point))
                return {*layer, object};
    return {};
}

} // namespace

void ScreenLayer::OnEnable() {
    Slot<PressRouter>();
    auto& layers = Slot<ScreenState>().layers;
    // A layer enabled again would otherwise be listed twice. Disabling removes nothing; `Layers`
    // passes over such entries.
    std::erase_if(layers, [this](const Ref<ScreenLayer>& layer) { return !layer || layer == this; });
    layers.emplace_back(this);
}

std::vector<ScreenLayer*> Screen::Layers() {
    std::vector<ScreenLayer*> active;
    for (const auto& layer : Slot<ScreenState>().layers)
        if (layer && layer->IsActiveAndEnabled())
            active.push_back(layer.Get());
    // The serial number settles equal orders, so the result does not hang on the order of
    // enabling.
    std::ranges::sort(active, {},
                      [](ScreenLayer* layer) { return std::pair(layer->sortOrder, layer->Serial()); });
    return active;
}

SceneObject* Screen::HitTest(Vec2 point) {
    return TopmostAt(point).object;
}

// While the game is paused, layers that take no presses then give no point, as `TopmostAt` skips
// them.
std::optional<Vec2> Screen::FindPressPoint(std::string_view name) {
    for (ScreenLayer* layer : Layers())
        for (const Vec2& point : layer->PressPoints(name))
            if (ScreenRect().Contains(point) && TopmostAt(point).layer == layer)
                return point;
    return std::nullopt;
}

const DrawList& PaintScreen() {
    DrawList& list = Slot<ScreenState>().drawList;
    list.batches.clear();
    list.vertices.clear();
    list.indices.clear();
    list.badLabels.clear();
    for (ScreenLayer* layer : Screen::Layers()) {
        // A painter for each layer keeps one layer's clip and tint out of the next.
        Painter painter(list, ScreenSize());
        Guarded("painting the screen", [&] { layer->Paint(painter); });
    }
    return list;
}

} // namespace Engine
