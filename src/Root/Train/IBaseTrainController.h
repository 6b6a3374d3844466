#pragma once

#include <string_view>

namespace Root::Train {

/// A tutorial, whichever it is.
class IBaseTrainController {
public:
    virtual ~IBaseTrainController() = default;

    /// Started, and not yet passed.
    virtual bool IsTrainInProgress() const = 0;
    virtual bool IsTrainPassed() const = 0;
    /// The structure that opens the tutorial, and that passing it takes to level 1.
    virtual std::string_view TrainStructureId() const = 0;
    /// From 0 in every visit to the scene.
    virtual int CurrentStep() const = 0;
};

} // namespace Root::Train
