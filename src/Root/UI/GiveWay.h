#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/RectTransform.h"
#include "Root/Prelude.h"

namespace Root::UI {

/// Marks a label that hangs over the world as one that fades while it would cover the goal or the character:
/// the goal's mark, the arrow and where the player is matter more than what the label says about the place
/// beneath it.
class GiveWay : public Component {
public:
    /// Seconds that it takes to fade either way.
    float fadeSeconds = 0.15f;

    /// Where it is drawn, in screen pixels: all that it shows of itself and what is below it. None when it
    /// shows nothing.
    std::optional<Rect> ScreenBounds() const;
    /// Fades it out, or back in.
    void SetGivingWay(bool isGivingWay);
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Awake() override;

    Ref<CanvasGroup> _group;
    /// All that it is drawn with, found once: it is built whole before it first shows.
    mutable std::vector<Ref<RectTransform>> _parts;
    bool _isGivingWay = false;
};

} // namespace Root::UI
