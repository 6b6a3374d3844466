/*
 * Measures the screen area that a label covers and fades the label through one canvas group, found
 * or added in Awake.
 */
#include "Root/UI/GiveWay.h"

#include "Engine/Canvas/RectTransform.h"

namespace Root::UI {

void GiveWay::Awake() {
    CanvasGroup* group = GetObject().Find<CanvasGroup>();
    _group = group ? *group : GetObject().Add<CanvasGroup>();
}

std::optional<Rect> GiveWay::ScreenBounds() const {
    // Inactive parts are listed too, as the list is not built again when they show later.
    if (_parts.empty())
        for (RectTransform* part : GetObject().FindAllInChildren<RectTransform>(Inactive::Include))
            _parts.emplace_back(part);
    // Starts inside out, so the first part sets both corners. If no part counts, least stays above
    // most and the result is none.
    Vec2 least(INFINITY), most(-INFINITY);
    for (const Ref<RectTransform>& part : _parts) {
        if (!part || !part->GetObject().IsActive())
            continue;
        const Rect bounds = part->ScreenBounds();
        if (bounds.width <= 0 || bounds.height <= 0)
            continue;
        least = glm::min(least, bounds.Min());
        most = glm::max(most, bounds.Max());
    }
    if (least.x > most.x)
        return std::nullopt;
    return Rect::At(least, most - least);
}

void GiveWay::SetGivingWay(bool isGivingWay) {
    if (std::exchange(_isGivingWay, isGivingWay) == isGivingWay || !_group)
        return;
    // Ends a fade that is still running, so that the two do not pull against each other.
    Tweens::Kill(*_group);
    _group->Fade(isGivingWay ? 0.f : 1.f, fadeSeconds);
}

} // namespace Root::UI
