#pragma once

#include "Engine/Document/DocumentLabel.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/UI/RelativeAxis.h"

namespace TarvexSdk::UI {

/// Shows a phrase in the language of the moment at which it is made. Its letters are sized by its parent, or
/// else, on one line, shrink to fit its width.
class AutoTranslateLabel : public DocumentLabel {
public:
    std::string phraseCode;
    std::optional<std::string> defaultValue;
    /// Of the parent's width, the font's size; of its height, the text's height. 0 leaves the size alone.
    float textSizePercent = 0;
    RelativeAxisWithNone textSizeRelativeAxis = RelativeAxisWithNone::None;

    AutoTranslateLabel();

    void UpdateLabel();

private:
    void OnGeometryChanged();
    void UpdateTextSize();
    void ShrinkToWidth();
};

} // namespace TarvexSdk::UI
