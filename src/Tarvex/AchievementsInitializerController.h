#pragma once

#include "Root/ToSdk/AchievementsManager.h"
#include "Tarvex/Prelude.h"

namespace Tarvex {

/// Holds the table of achievements, and counts those that a first purchase earns.
class AchievementsInitializerController : public Component {
public:
    static std::vector<Root::ToSdk::Achievement> Table();

private:
    void Start() override;

    std::vector<Root::ToSdk::Achievement> _achievements = Table();
};

} // namespace Tarvex
