/*
 * Creates a fresh object with a document under the scenes' root for a pop-up, and reports openings
 * to the metrics by the pop-up's type name.
 */
#include "TarvexSdk/UI/PopUpInitializer.h"

#include "Engine/Document/Document.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::UI {
namespace {

// Higher than the 50 of the SDK's canvas.
constexpr int PopUpSortOrder = 100;

} // namespace

Template PopUpInitializer::EmptyUIPopUp() {
    return {"EmptyUiPopUp", [](SceneObject& host) { host.Add<Document>().sortOrder = PopUpSortOrder; }};
}

SceneObject& PopUpInitializer::InitNewUI() {
    return EmptyUIPopUp().Copy(Scenes::Root()).SetName("UiPopUp");
}

void PopUpInitializer::ReportOpening(const std::type_info& type, std::string_view invokerName) {
    Metrics::MetricsManager::AddEvent("OpenPopUp", TypeName(type), invokerName);
}

} // namespace TarvexSdk::UI
