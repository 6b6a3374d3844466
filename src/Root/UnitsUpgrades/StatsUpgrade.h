#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {

class UpgradableEntity;

template <class T>
struct StatsLevel {
    double Price;
    T Value;
};

/// A stat that money raises level by level. T is int or float.
template <class T>
class StatsUpgrade {
public:
    explicit StatsUpgrade(T defaultValue) : DefaultValue(defaultValue) {}
    virtual ~StatsUpgrade() = default;

    /// The value at level 0.
    T DefaultValue;
    /// The first row is level 1.
    std::vector<StatsLevel<T>> Levels;
    Event<StatsUpgrade&> UpgradeEvent;

    virtual std::string Id() const = 0;

    /// None until it has been restored.
    UnitsUpgrades::UpgradableEntity* UpgradableEntity() const { return _entity; }
    int CurrentLevel() const { return _currentLevel; }
    int MaxLevel() const { return int(Levels.size()); }
    T GetCurrentValue() const;

    /// Buys the next level. False, with nothing changed, at the last level or when the money is short.
    bool TryUpgrade(bool isFree);

    void Restore(UnitsUpgrades::UpgradableEntity& entity);
    void Save() const;

private:
    std::string Key() const;

    UnitsUpgrades::UpgradableEntity* _entity = nullptr;
    int _currentLevel = 0;
};

extern template class StatsUpgrade<int>;
extern template class StatsUpgrade<float>;

struct SpeedUpgrade : StatsUpgrade<float> {
    SpeedUpgrade() : StatsUpgrade(1) {}
    std::string Id() const override { return "speed"; }
};

struct CapacityUpgrade : StatsUpgrade<int> {
    CapacityUpgrade() : StatsUpgrade(2) {}
    std::string Id() const override { return "capacity"; }
};

struct IncomeUpgrade : StatsUpgrade<float> {
    IncomeUpgrade() : StatsUpgrade(1) {}
    std::string Id() const override { return "income"; }
};

struct CountUpgrade : StatsUpgrade<int> {
    CountUpgrade() : StatsUpgrade(0) {}
    std::string Id() const override { return "count"; }
};

} // namespace Root::UnitsUpgrades
