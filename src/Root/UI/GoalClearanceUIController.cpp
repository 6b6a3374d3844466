#include "Root/UI/GoalClearanceUIController.h"

#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Camera/CameraManager.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"

namespace Root::UI {

namespace {

constexpr double ReturnDelay = 0.4;
constexpr double MeasureSeconds = 0.1;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// The box on the screen around a square of ground and what stands on it, up to the target's height. None
/// when part of it is behind the camera.
std::optional<Rect> SeenAround(Vec3 target, float radius) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    Vec2 least(INFINITY), most(-INFINITY);
    for (const float x : {-radius, radius})
        for (const float z : {-radius, radius})
            for (const float y : {0.f, target.y}) {
                const Vec3 seen = camera.WorldToScreen(Vec3(target.x + x, y, target.z + z));
                if (seen.z <= 0)
                    return std::nullopt;
                least = glm::min(least, Vec2(seen));
                most = glm::max(most, Vec2(seen));
            }
    return Rect::At(least, most - least);
}

} // namespace

void GoalClearanceUIController::Start() {
    for (const WrappedElement& element : elements)
        _moved.push_back({element.rect->AnchoredPosition(), 0});
    Camera::CameraManager::CameraUpdatePositionEvent().Add(this, &GoalClearanceUIController::Clear);
}

std::vector<Rect> GoalClearanceUIController::GoalFootprint() const {
    const auto* guide = SceneUI::TargetDirectionUIController::Find();
    if (!guide || !Engine::Camera::Main())
        return {};
    const auto chosen = guide->ChosenTarget();
    if (!chosen || !chosen->Target)
        return {};
    std::vector<Rect> parts;
    if (const auto around = SeenAround(chosen->Target->Position(), markRadius))
        parts.push_back(*around);
    if (guide->arrow && guide->arrow->IsActive())
        for (const RectTransform* part : guide->arrow->FindAllInChildren<RectTransform>())
            if (part->ScreenBounds().width > 0)
                parts.push_back(part->ScreenBounds());
    return parts;
}

void GoalClearanceUIController::Clear() {
    const std::vector<Rect> footprint = GoalFootprint();
    if (footprint.empty() && std::ranges::all_of(_moved, [](const Moved& moved) { return moved.shift == 0; }))
        return;
    for (std::size_t i = 0; i < elements.size() && i < _moved.size(); ++i) {
        const WrappedElement& element = elements[i];
        Moved& moved = _moved[i];
        if (!element.rect)
            continue;
        float wanted = 0;
        if (element.rect->GetObject().IsActive() && !footprint.empty()) {
            Measure(element, moved);
            for (const Rect& part : footprint)
                wanted = std::max(wanted, ShiftFor(element, moved, part));
        }
        const float before = moved.shift;
        // It waits a moment before it comes back, so that a goal that passes by does not make it flicker.
        moved.clearSeconds = wanted >= moved.shift ? 0 : moved.clearSeconds + Clock::Delta();
        if (wanted >= moved.shift)
            moved.shift = wanted;
        else if (moved.clearSeconds > ReturnDelay)
            moved.shift = MoveTowards(moved.shift, wanted, returnSpeed * Clock::Delta());
        if (moved.shift != before)
            element.rect->SetAnchoredPosition(moved.home + element.away * moved.shift);
    }
}

void GoalClearanceUIController::Measure(const WrappedElement& element, Moved& moved) const {
    // Laying an element out costs more than all the rest, and its place only changes when offers come or go.
    if (Clock::Time() - moved.measuredAt < MeasureSeconds)
        return;
    moved.measuredAt = Clock::Time();
    const Placement place = Placement::Of(element.rect->GetObject());
    const Rect bounds = place.toScreen.Around(place.rect);
    moved.scale = place.rect.width > 0 ? bounds.width / place.rect.width : 0;
    moved.homeBounds = bounds;
    moved.homeBounds.x -= element.away.x * moved.shift * moved.scale;
    moved.homeBounds.y -= element.away.y * moved.shift * moved.scale;
}

float GoalClearanceUIController::ShiftFor(const WrappedElement& element, const Moved& moved,
                                          const Rect& footprint) const {
    const Rect& home = moved.homeBounds;
    if (moved.scale <= 0 || home.width <= 0 || home.height <= 0)
        return 0;
    const Rect goal = Grown(footprint, gap);
    if (!Overlap(home, goal))
        return 0;
    const Rect screen = ScreenRect();
    float pixels = 0;
    if (element.away.x > 0)
        pixels = std::min(goal.x + goal.width - home.x, screen.width - home.x);
    else if (element.away.x < 0)
        pixels = std::min(home.x + home.width - goal.x, home.x + home.width);
    else
        pixels = std::min(goal.y + goal.height - home.y, screen.height - home.y);
    return std::max(pixels, 0.f) / moved.scale;
}

} // namespace Root::UI
