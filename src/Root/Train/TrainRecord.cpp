/*
 * Ties one tutorial to its production structure: the level says whether it is passed, and saved
 * flags say which steps were reported.
 */
#include "Root/Train/TrainRecord.h"

#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Metrics/MetricsMediator.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Train {

using StructureUpgrades::ProductionStructuresManager;
using TarvexSdk::Metrics::MetricsManager;
using TarvexSdk::Metrics::MetricsMediator;
using TarvexSdk::Progress::ProgressManager;

// The map is read once, here, and the structure is pointed to and not owned, so it must outlive
// the record.
TrainRecord::TrainRecord(std::string_view structureId)
    : _trainStructure(&ProductionStructuresManager::GetProductionStructure(
          structureId, Progress::MapsManager::CurrentMap())) {}

void TrainRecord::ReportStart() const {
    MetricsMediator::LogEvent("start_train_" + _trainStructure->Id, "StartTrain_" + _trainStructure->Id);
}

void TrainRecord::ReportStep(int step) const {
    // An Id of "train-shop" and step 2 give "x_reached_train-shop_step_2". Changing this format
    // would make saved steps count as new and be reported again.
    const std::string key = fmt::format("x_reached_{0}_step_{1}", _trainStructure->Id, step);
    if (ProgressManager::GetInt(key) == 0)
        MetricsManager::AddEvent("ReachedTrainStep_" + _trainStructure->Id, std::to_string(step));
    ProgressManager::SetInt(key, 1);
}

void TrainRecord::Pass() const {
    MetricsMediator::LogEvent("complete_train_" + _trainStructure->Id,
                              "CompleteTrain_" + _trainStructure->Id);
    // IsPassed tests for a level above 0, so level 1 is enough.
    ProductionStructuresManager::ChangeLevel(*_trainStructure, 1);
}

} // namespace Root::Train
