#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Progress {

/// Saves at intervals and at a pause, so that values whose writers do not save reach the disk in seconds.
class ProgressManagerController : public TarvexSdkController {
public:
    float SaveIntervalInSeconds = 3;

private:
    void Init() override { _timerEnable = true; }
    void Update() override;
    void OnPause(bool paused) override;

    Timer _timeFromLastSave;
    bool _timerEnable = false;
};

} // namespace TarvexSdk::Progress
