/*
 * Scales a panel to its parent after each change of geometry, while `IsEnabled` is set.
 */
#include "TarvexSdk/UI/ScaledPanel.h"

namespace TarvexSdk::UI {

void ScaledPanel::ApplyRatio() {
    if (IsLaidOut() && IsEnabled)
        transformScale = CalculateScale();
}

Vec3 ScaledPanel::CalculateScale() const {
    if (!IsLaidOut() || LayoutRect().width == 0 || LayoutRect().height == 0)
        return Vec3(0);
    const Vec2 percent = parentAxis == RelativeAxis::Width
                             ? Vec2{percentOfParentAxis, maxPercentOfAnotherAxis}
                             : Vec2{maxPercentOfAnotherAxis, percentOfParentAxis};
    // The smaller ratio wins: a 200x200 panel in a 400x800 parent, both at 100 percent, has ratios
    // 2 and 4 and is scaled by 2.
    const Vec2 fitting = percent / 100.f * Parent()->LayoutRect().Size() / LayoutRect().Size();
    const float scale = std::min(fitting.x, fitting.y);
    return {scale, scale, 0};
}

} // namespace TarvexSdk::UI
