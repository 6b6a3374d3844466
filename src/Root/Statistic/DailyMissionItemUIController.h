#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/Slider.h"
#include "Root/Statistic/DailyMission.h"

namespace Root::Statistic {

/// The row of one mission: how far it has come, and its reward to claim.
class DailyMissionItemUIController : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Slider> slider;
    Ref<Label> progressText;
    Ref<Image> rewardIcon;
    Ref<Label> rewardText;
    Ref<SceneObject> activeStageObject;
    Ref<SceneObject> completedStageObject;
    Ref<Button> claimButton;
    Ref<Button> inProgressButton;

    /// `hide` closes the pop-up, so that a speed reward does not run down behind it.
    void Init(std::shared_ptr<DailyMission> mission, std::function<void()> hide);

private:
    void UpdateState();
    void Claim(const std::function<void()>& hide);

    std::shared_ptr<DailyMission> _dailyMission;
};

} // namespace Root::Statistic
