#pragma once

#include "Engine/Document/DocumentElement.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/UI/RelativeAxis.h"

namespace TarvexSdk::UI {

/// Keeps its side along `relativeAxis` at a percentage of its other side.
class RatioPanel : public DocumentElement {
public:
    float ratioPercent = 100;
    RelativeAxis relativeAxis = RelativeAxis::Width;

    RatioPanel() { onGeometryChanged.Add(this, &RatioPanel::ApplyRatio); }

    /// Does nothing before the first layout.
    void ApplyRatio();
};

} // namespace TarvexSdk::UI
