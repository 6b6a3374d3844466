/*
 * Turns the attributes of a layout's elements into the SDK's own labels and panels. Each factory
 * creates the element with its defaults, fills its fields and then applies them, because the
 * constructor ran before they were known. `RegisterElementFactories` must run before a layout that
 * uses these names is loaded.
 */
#include "TarvexSdk/UI/ElementFactories.h"

#include "Engine/Document/Layouts.h"
#include "TarvexSdk/UI/AutoTranslateLabel.h"
#include "TarvexSdk/UI/RatioPanel.h"
#include "TarvexSdk/UI/ScaledPanel.h"

namespace TarvexSdk::UI {
namespace {

// Negative numbers become 0, so -20 gives 0; a missing attribute gives `fallback`.
float ReadPercent(const Attributes& attributes, std::string_view name, float fallback) {
    return std::max(attributes.Number(name).value_or(fallback), 0.f);
}

RelativeAxis ReadAxis(const Attributes& attributes, std::string_view name) {
    // The names stand in the order of the enumerators, and a change to one list needs the same
    // change in the other.
    return attributes.Choice<RelativeAxis>(name, {"Width", "Height"}).value_or(RelativeAxis::Width);
}

std::unique_ptr<DocumentElement> MakeAutoTranslateLabel(const Attributes& attributes) {
    auto label = std::make_unique<AutoTranslateLabel>();
    label->phraseCode = attributes.String("phrase-code").value_or("");
    // A label from a layout thus falls back to "Label" and not to the "%none%" of a bare one.
    label->defaultValue = attributes.String("default-value").value_or("Label");
    label->textSizePercent = ReadPercent(attributes, "text-size-percent", 0);
    label->textSizeRelativeAxis =
        attributes.Choice<RelativeAxisWithNone>("text-size-relative-axis", {"None", "Width", "Height"})
            .value_or(RelativeAxisWithNone::None);
    label->UpdateLabel();
    return label;
}

std::unique_ptr<DocumentElement> MakeRatioPanel(const Attributes& attributes) {
    auto panel = std::make_unique<RatioPanel>();
    panel->ratioPercent = ReadPercent(attributes, "ratio-percent", 100);
    panel->relativeAxis = ReadAxis(attributes, "relative-axis");
    // Has no effect until the panel is laid out; from then on its geometry handler applies the
    // ratio.
    panel->ApplyRatio();
    return panel;
}

std::unique_ptr<DocumentElement> MakeScaledPanel(const Attributes& attributes) {
    auto panel = std::make_unique<ScaledPanel>();
    panel->percentOfParentAxis = ReadPercent(attributes, "percent-of-parent-axis", 100);
    panel->parentAxis = ReadAxis(attributes, "parent-axis");
    panel->maxPercentOfAnotherAxis = ReadPercent(attributes, "max-percent-of-another-axis", 100);
    panel->ApplyRatio();
    return panel;
}

} // namespace

void RegisterElementFactories() {
    Layouts::Register("AutoTranslateLabel", MakeAutoTranslateLabel);
    Layouts::Register("RatioPanel", MakeRatioPanel);
    Layouts::Register("ScaledPanel", MakeScaledPanel);
}

} // namespace TarvexSdk::UI
