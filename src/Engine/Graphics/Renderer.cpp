/*
 * Makes a picture in two steps: active drawables add themselves to a snapshot of one view, and the
 * painter then draws that snapshot with a screen layer. Whatever reads the scene runs inside
 * Runtime::Draw. FindBadLabels gathers the same snapshot and layer but leaves out the painter,
 * while Finish, Read and CopyToWindow need no scene at all.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Core/Heap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawing/Overview.h"
#include "Engine/Graphics/Drawing/SnapshotPainter.h"
#include "Engine/Scene/Callbacks.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

namespace {

constexpr Color EmptyBackground = Color::Hex(0x2b2f45);

Snapshot TakeSnapshot(const View& view, std::optional<Color> background) {
    Snapshot snapshot(view);
    snapshot.background = background;
    for (Drawable* drawable : Scenes::FindAll<Drawable>())
        if (drawable->IsActiveAndEnabled())
            Guarded("drawing", [&] { drawable->AddTo(snapshot); });
    return snapshot;
}

// Without a camera the snapshot holds no drawables, just a plain background, and the screen layer
// still goes on top.
Snapshot SnapshotOfScreen() {
    if (const Ref<Camera> camera = Camera::Shown())
        return TakeSnapshot(camera->GetView(), camera->background);
    Snapshot empty(View({}, NoRotation, {}, ScreenSize()));
    empty.background = EmptyBackground;
    return empty;
}

// World and screen layer each keep a list of their own; the world's labels come first.
std::vector<std::string> BadLabelsOf(const Snapshot& snapshot, const DrawList& screenLayer) {
    std::vector<std::string> labels = snapshot.badLabels;
    std::ranges::copy(screenLayer.badLabels, std::back_inserter(labels));
    return labels;
}

} // namespace

std::vector<std::string> FindBadLabels() {
    std::vector<std::string> labels;
    Runtime::Draw([&] { labels = BadLabelsOf(SnapshotOfScreen(), PaintScreen()); });
    return labels;
}

Renderer::Renderer() : _painter(std::make_unique<SnapshotPainter>()) {
    PrepareHeapForDrawing();
}

// Defaulted here because the header only declares SnapshotPainter, and unique_ptr needs the
// complete type to delete it.
Renderer::~Renderer() = default;

DrawStats Renderer::DrawScreen() {
    DrawStats stats;
    Runtime::Draw([&] {
        const Snapshot snapshot = SnapshotOfScreen();
        const DrawList& screenLayer = PaintScreen();
        const Gl::Tally tally = _painter->Paint(snapshot, screenLayer);
        stats = {tally.drawCalls, tally.triangles, BadLabelsOf(snapshot, screenLayer)};
    });
    return stats;
}

void Renderer::DrawOverview() {
    Runtime::Draw([&] {
        Overview overview;
        // The marks go into the overview before it is asked for a view. That one view then serves
        // both the snapshot and the overview's own painting, so marks and world line up.
        Callbacks::DrawMarks(overview);
        const View view = overview.ViewFromAbove();
        Snapshot snapshot = TakeSnapshot(view, EmptyBackground);
        // Shadows reach as far as this view does, in place of the snapshot's own distance.
        snapshot.sun.shadowDistance = view.GetLens().farClip;
        _painter->Paint(snapshot, overview.Paint(view));
    });
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::Read() const {
    return _painter->LastPicture().Read();
}

void Renderer::CopyToWindow(glm::ivec4 box) const {
    _painter->LastPicture().CopyToWindow(box);
}

} // namespace Engine
