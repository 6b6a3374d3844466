#include "Root/Progress/MapsManager.h"
#include "drive/Purchases.h"
#include "soak/Require.h"
#include "soak/Runs.h"
#include "soak/Session.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace Soak {

namespace {

constexpr int MinutesWithoutIncome = 5;
/// Tweens come and go by the dozen within a second, so a few samples do not show how full the lot gets.
constexpr int SamplesInMinute = 6;
/// Of the driver's report.
constexpr std::array Figures{"objects", "listeners", "tweens", "tasks", "queuedMetrics", "heapKb"};

int LastLevelOf(const std::string& mapId) {
    const Engine::Runtime runtime;
    auto* map = Root::Progress::MapsManager::FindMap(mapId);
    Require(map != nullptr, "there is no map {}", mapId);
    return int(map->Levels().size());
}

/// The first quarter of the run is for the lot to fill. The last must on average be no fuller than the second
/// was at its fullest.
bool IsFlat(const char* figure, std::span<const double> samples) {
    const std::size_t quarter = samples.size() / 4;
    const auto early = samples.subspan(quarter, quarter), late = samples.last(quarter);
    const auto mean = [&](auto part) { return std::reduce(part.begin(), part.end()) / double(quarter); };
    fmt::print("{} {:.0f} -> {:.0f}; ", figure, mean(early), mean(late));
    return mean(late) <= std::ranges::max(early) * 1.05 + 2;
}

} // namespace

void PlayForHours(const std::filesystem::path& directory, const std::string& mapId, double hours) {
    Drive::WriteBoughtSave(directory, mapId, LastLevelOf(mapId));
    Session session(directory, 1, 60);
    std::map<std::string, std::vector<double>> samples;
    std::vector<double> incomes{0};
    nlohmann::json report;
    for (int minute = 1; minute <= hours * 60; ++minute) {
        for (int sample = 0; sample < SamplesInMinute; ++sample) {
            session.Play(60 / SamplesInMinute);
            report = nlohmann::json::parse(session.GetDriver().Report());
            for (const char* figure : Figures)
                samples[figure].push_back(report.at(figure));
        }
        incomes.push_back(session.Income());
        Require(minute < MinutesWithoutIncome || incomes[minute] > incomes[minute - MinutesWithoutIncome],
                "income has stopped by minute {}", minute);
        Require(report["stuckCars"] == 0, "a car has got stuck in minute {}", minute);
    }
    fmt::print("earned {:.0f}, {:.0f} of it in the second half; peakRssMb {}; ", incomes.back(),
               incomes.back() - incomes[incomes.size() / 2], report["peakRssMb"].dump());
    for (const char* figure : Figures)
        Require(IsFlat(figure, samples[figure]), "the figure {} grows", figure);
}

} // namespace Soak
