#pragma once

#include "Engine/Canvas/Label.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI::Canvas {

/// Translates a label once, when it starts. Without a translation the label keeps its text.
class TextLabelTranslator : public Component {
public:
    std::string phraseCode;
    /// The label of its own object unless set.
    Ref<Label> text;

private:
    void Start() override;
};

} // namespace TarvexSdk::UI::Canvas
