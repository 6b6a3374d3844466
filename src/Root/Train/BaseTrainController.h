#pragma once

#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/Train/IBaseTrainController.h"
#include "Root/Train/TrainHints.h"
#include "Root/Train/TrainRecord.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Train {

/// A guided tutorial. It starts when its structure can be bought, checks its current step in every frame, and
/// ends by taking the structure to level 1.
template <class T>
class BaseTrainController : public TarvexSdk::SceneSingleton<T>,
                            public IBaseTrainController,
                            public TrainHints {
public:
    bool IsTrainPassed() const final { return _isTrainPassed; }
    bool IsTrainInProgress() const final { return _isTrainInProgress; }
    int CurrentStep() const final { return _currentStep; }

    void CompleteStep() {
        ++_currentStep;
        ClearHints();
        _record->ReportStep(_currentStep);
        IsFirstTimeStep = true;
    }

    void CompleteTrain() {
        _isTrainPassed = true;
        OnTrainEnd();
        ClearHints();
        _record->Pass();
        _isTrainInProgress = false;
    }

protected:
    /// The current step has not shown its hints yet.
    bool IsFirstTimeStep = true;

    virtual void OnTrainStart() = 0;
    virtual void CheckCurrentStep() = 0;
    virtual void OnTrainEnd() = 0;

    /// True once in each step: when its hints are to be shown.
    bool TakeFirstTime() { return std::exchange(IsFirstTimeStep, false); }

private:
    void Awake() final {
        _record.emplace(TrainStructureId());
        _isTrainPassed = _record->IsPassed();
        if (_isTrainPassed)
            return;
        MaxLevelChanged().Add(this, [this] { StartIfOpen(); });
        StartIfOpen();
    }

    void Update() final {
        if (_isTrainInProgress)
            CheckCurrentStep();
    }

    void StartIfOpen() {
        if (!_record->IsOpen() || _isTrainInProgress)
            return;
        _record->ReportStart();
        MaxLevelChanged().Remove(this);
        _isTrainInProgress = true;
        OnTrainStart();
    }

    static auto& MaxLevelChanged() {
        return StructureUpgrades::ProductionStructuresManager::ChangeStructureMaxLevel();
    }

    std::optional<TrainRecord> _record;
    bool _isTrainPassed = false;
    bool _isTrainInProgress = false;
    int _currentStep = 0;
};

} // namespace Root::Train
