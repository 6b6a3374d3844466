#pragma once

#include "Root/Statistic/DailyMission.h"

namespace Root::Statistic {

/// The missions as the save holds them.
std::string ToJson(const DailyMissions& missions);

/// Throws when the text is no list of missions, or when a mission makes no sense.
DailyMissions MissionsFromJson(const std::string& text);

} // namespace Root::Statistic
