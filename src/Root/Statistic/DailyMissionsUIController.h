/*
 * Shows and hides the pop-up by switching its scene object on and off.
 */
#pragma once

#include "Engine/Canvas/Button.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Statistic {

/// The pop-up that lists the day's missions.
class DailyMissionsUIController : public TarvexSdk::SceneSingleton<DailyMissionsUIController> {
public:
    // Copied once for each mission; it must carry a DailyMissionItemUIController, which Start
    // initializes.
    Template dailyMissionTemplate;
    Ref<SceneObject> dailyMissionsContainer;
    Ref<Button> closeButton;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    void Start() override;
};

} // namespace Root::Statistic
