#pragma once

#include "Root/StructureUpgrades/ProductionStructure.h"

#include <string_view>

namespace Root::Train {

/// How far a tutorial of the current map has come: what the save and the metrics know of it.
class TrainRecord {
public:
    explicit TrainRecord(std::string_view structureId);

    bool IsOpen() const { return _trainStructure->CurrentMaxLevel > 0; }
    bool IsPassed() const { return _trainStructure->CurrentLevel > 0; }

    void ReportStart() const;
    /// Each step is reported once, in whichever visit it is first reached.
    void ReportStep(int step) const;
    /// Reports the end, and takes the structure to level 1.
    void Pass() const;

private:
    StructureUpgrades::ProductionStructure* _trainStructure;
};

} // namespace Root::Train
