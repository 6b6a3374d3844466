/*
 * Ties the metrics queue to the life of a scene and of the application. The first start sets up
 * the shared queue; later ones find it running and add just their scene event. Frames feed the
 * playtime, while pause and quit queue one more event and then upload.
 */
#include "TarvexSdk/Metrics/MetricsController.h"

#include "Engine/Scene/Runtime.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Metrics {
namespace {

constexpr float PlaytimeSaveInterval = 10;

} // namespace

void MetricsController::Init() {
    MetricsManager::Initialize();
    ReportScene("Scene Load: ", "SceneLoad");
}

void MetricsController::AfterDestroy() {
    ReportScene("Scene Destroy: ", "SceneDestroy");
}

void MetricsController::Update() {
    if (!TarvexSdkManager::IsInitialized())
        return;
    MetricsManager::IncreasePlaytime(Clock::Delta());
    _timeLeft += Clock::Delta();
    // The counter runs up, not down, and restarts from 0: the frame that brings it to 10.02 saves,
    // and the 0.02 is dropped.
    if (_timeLeft > PlaytimeSaveInterval) {
        MetricsManager::SavePlaytime();
        _timeLeft = 0;
    }
}

void MetricsController::OnPause(bool paused) {
    if (!paused || !TarvexSdkManager::IsInitialized())
        return;
    MetricsManager::AddEvent("GamePause");
    RunDetached(MetricsManager::FlushAsync());
}

void MetricsController::OnQuit() {
    if (!TarvexSdkManager::IsInitialized())
        return;
    // Queued before Stop, whose final flush takes it along.
    MetricsManager::AddEvent("GameEnd");
    Runtime::HoldQuit(RunDetached(MetricsManager::Stop()));
}

void MetricsController::ReportScene(std::string_view logPrefix, std::string_view type) const {
    if (SceneName.empty())
        return;
    Log::Info(fmt::format("{}{}", logPrefix, SceneName));
    MetricsManager::AddEvent(type, SceneName);
}

} // namespace TarvexSdk::Metrics
