#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "drive/Driver.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace Drive {

using namespace Engine;

namespace {

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

std::string Driver::Report() {
    const FrameTimes frames = std::exchange(_frameTimes, {});
    const nlohmann::ordered_json report{
        {"scene", Scenes::ActiveName()},
        {"gameSeconds", Rounded(Clock::Time())},
        {"wallSeconds", Rounded(Seconds(std::chrono::steady_clock::now() - _launched).count())},
        {"errors", Log::ErrorCount()},
        {"objects", Scenes::ObjectCount()},
        {"frameUs", {{"p50", frames.Percentile(50)}, {"p99", frames.Percentile(99)}, {"max", frames.Max()}}},
        {"peakRssMb", Rounded(PeakRssMb())},
        {"drawCalls", lastShot.drawCalls},
        {"triangles", lastShot.triangles},
        {"drawMs", Rounded(lastShot.drawMs)},
        {"badLabels", lastShot.badLabels},
    };
    return report.dump();
}

} // namespace Drive
