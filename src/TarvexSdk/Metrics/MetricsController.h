#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Metrics {

/// Starts the uploader, reports its scene's coming and going, counts playtime, and uploads at pause and quit.
class MetricsController : public TarvexSdkController {
public:
    /// Empty: no scene events.
    std::string SceneName;

private:
    void Init() override;
    void AfterDestroy() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ReportScene(std::string_view logPrefix, std::string_view type) const;

    float _timeLeft = 0;
};

} // namespace TarvexSdk::Metrics
