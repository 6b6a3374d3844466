/*
 * Fills the pop-up once, in Start, with one copy of the template for each active mission. The
 * missions must be initialized by then, or the list stays empty.
 */
#include "Root/Statistic/DailyMissionsUIController.h"

#include "Root/Statistic/DailyMissionItemUIController.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/UI/DestroyChildren.h"
#include "Root/UI/UiClick.h"

namespace Root::Statistic {

void DailyMissionsUIController::Start() {
    closeButton->onClick.Add(this, [this] {
        UI::PlayUiClick();
        Hide();
    });
    UI::DestroyChildren(*dailyMissionsContainer);
    for (const auto& mission : DailyMissionsManager::GetActiveMissions())
        dailyMissionTemplate.Copy(*dailyMissionsContainer)
            .Get<DailyMissionItemUIController>()
            .Init(mission, [this] { Hide(); });
}

} // namespace Root::Statistic
