/*
 * Calls Save on a timer and also on pause, since a paused application may be ended without another
 * frame; neither happens before Init.
 */
#include "TarvexSdk/Progress/ProgressManagerController.h"

#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Progress {

void ProgressManagerController::Update() {
    if (_timerEnable && _timeFromLastSave.Tick(SaveIntervalInSeconds))
        ProgressManager::Save();
}

void ProgressManagerController::OnPause(bool paused) {
    if (paused && _timerEnable)
        ProgressManager::Save();
}

} // namespace TarvexSdk::Progress
