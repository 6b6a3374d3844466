#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Root/Prelude.h"

namespace Root::UI {

/// The wallet and the main buttons. A button appears once the structure that opens its feature has a level.
class InGameUIController : public Component {
public:
    Ref<Label> moneyCountText;
    Ref<Button> compassButton;
    Ref<Button> upgradesButton;
    Ref<Button> settingsButton;
    Ref<Button> dailyMissionsButton;
    Ref<SceneObject> dailyMissionWarning;
    Ref<Button> mapButton;
    Ref<SceneObject> mapWarning;

    void UpdateMoneyCount(double moneyCount);

private:
    void Start() override;
    void BindButtons();
    /// Shows the button if its feature is open. Otherwise hides it, and has `onOpen` called when it opens.
    void AwaitFeature(Button& button, std::string_view structureId, std::function<void()> onOpen);

    void OnUpgradesRoomBought();
    void OnDailyMissionFeatureOpen() { dailyMissionsButton->GetObject().SetActive(true); }
    void OnMapFeatureOpen() { mapButton->GetObject().SetActive(true); }
    void OnChangeHaveReadyAwards(bool haveAwards) { dailyMissionWarning->SetActive(haveAwards); }
    void OnChangeUnvisitedMap();

    void OnCompassClick();
    void OnUpgradesClick();
    void OnSettingsClick();
    void OnDailyMissionsClick();
    void OnMapClick();
};

} // namespace Root::UI
