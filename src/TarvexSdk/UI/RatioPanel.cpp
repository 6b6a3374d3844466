/*
 * Sets one side in pixels from the other: at 50 percent along the width, a height of 300 gives a
 * width of 150.
 */
#include "TarvexSdk/UI/RatioPanel.h"

namespace TarvexSdk::UI {

void RatioPanel::ApplyRatio() {
    if (!IsLaidOut())
        return;
    if (relativeAxis == RelativeAxis::Width)
        style.width = Extent::Pixels(ratioPercent / 100 * LayoutRect().height);
    else
        style.height = Extent::Pixels(ratioPercent / 100 * LayoutRect().width);
}

} // namespace TarvexSdk::UI
