#pragma once

#include "Engine/Document/DocumentElement.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/UI/RelativeAxis.h"

namespace TarvexSdk::UI {

/// Keeps its layout size, and is scaled as a whole to fill a share of its parent along one axis without
/// passing a share of it along the other.
class ScaledPanel : public DocumentElement {
public:
    float percentOfParentAxis = 100;
    RelativeAxis parentAxis = RelativeAxis::Width;
    float maxPercentOfAnotherAxis = 100;
    /// When cleared, its scale is left to others.
    bool IsEnabled = true;

    ScaledPanel() { onGeometryChanged.Add(this, &ScaledPanel::ApplyRatio); }

    void ApplyRatio();
    /// (s, s, 0). Zero before the first layout, and for a panel without an area.
    Vec3 CalculateScale() const;
};

} // namespace TarvexSdk::UI
