#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Root::Progress {

class BaseMap;
struct UpgradeLevel;

/// What a step has to do with one level of one structure.
struct LevelStepStructureReference {
    std::string StructureId;
    int StructureLevel = 1;
    /// The step is passed only once the structure has this level.
    bool RequiredToPass = false;
    /// The camera looks at the structure when the step opens it.
    bool LookAfterOpen = true;
    /// Reaching the step makes this level buyable.
    bool ShouldBeOpen = true;

    bool Opens(std::string_view structureId) const { return ShouldBeOpen && StructureId == structureId; }
};

struct LevelStep {
    /// Its place in the level, from 1.
    int Number = 0;
    UpgradeLevel* Level = nullptr;
    std::vector<LevelStepStructureReference> LinkedStructures;
};

/// One level of a map: stars open it, and purchases lead through its steps.
struct UpgradeLevel {
    int Number = 0;
    int StarsToOpen = 0;
    /// The step reached; 0 until the level opens.
    int CurrentStep = 0;
    std::optional<double> LevelReward;
    std::vector<LevelStep> Steps;
    BaseMap* Map = nullptr;

    /// The references of the step reached; none before the first step.
    std::span<const LevelStepStructureReference> CurrentLinks() const {
        if (CurrentStep < 1 || CurrentStep > std::ssize(Steps))
            return {};
        return Steps[CurrentStep - 1].LinkedStructures;
    }

    /// Whether any reference of any step is wanted.
    bool HasLink(const auto& isWanted) const {
        return std::ranges::any_of(Steps, [&](const LevelStep& step) {
            return std::ranges::any_of(step.LinkedStructures, isWanted);
        });
    }
};

} // namespace Root::Progress
