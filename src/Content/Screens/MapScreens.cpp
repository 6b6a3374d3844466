#include "Content/Screens/MapScreens.h"

#include "Content/Screens/AchievementToast.h"
#include "Content/Screens/Hud.h"
#include "Content/Screens/MapSelectScreen.h"
#include "Content/Screens/MissionsPopUp.h"
#include "Content/Screens/Offers.h"
#include "Content/Screens/RewardPopUps.h"
#include "Content/Screens/SettingsPopUps.h"
#include "Content/Screens/SkinsScreen.h"
#include "Content/Screens/StickScreen.h"
#include "Content/Screens/UpgradesPanel.h"
#include "Content/Screens/Widgets.h"
#include "Engine/Canvas/Canvas.h"
#include "Root/Train/GoalLabelUIController.h"
#include "Root/UI/AdNotificationsUIController.h"
#include "Root/UI/GoalClearanceUIController.h"
#include "Root/UI/InGameUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "Root/UI/StarsCounterUIController.h"
#include "Root/UI/TempBoostsUIController.h"

namespace Content::Screens {

namespace {

/// The buttons slide across, and the top row and the offers up or down: the buttons to the right and the
/// others up when either way is as near. The offers keep to the screen's edge, off the ground in the middle.
void KeepClearOfTheGoal(SceneObject& mainUi) {
    using namespace Root::UI;
    const Vec2 right{1, 0}, up{0, 1};
    auto& clearance = mainUi.Add<GoalClearanceUIController>();
    const auto add = [&](const SceneObject& element, Vec2 away) {
        clearance.elements.push_back({element.Get<RectTransform>(), away});
    };
    clearance.goalLabel = mainUi.FindInChildren<Root::Train::GoalLabelUIController>()->goalLabel;
    clearance.worldLabels = mainUi.FindInChildren<SceneUI::SceneUIController>()->GetObject();
    const auto& hud = *mainUi.FindInChildren<InGameUIController>();
    for (const Ref<Button>& button :
         {hud.settingsButton, hud.compassButton, hud.upgradesButton, hud.dailyMissionsButton, hud.mapButton})
        add(button->GetObject(), right);
    add(*hud.moneyCountText->GetObject().Parent(), up);
    add(mainUi.FindInChildren<StarsCounterUIController>()->GetObject(), up);
    add(mainUi.FindInChildren<TempBoostsUIController>()->GetObject(), up);
    add(mainUi.FindInChildren<AdNotificationsUIController>()->GetObject(), up);
}

} // namespace

MapScreens AddMapScreens(SceneObject& root) {
    // The layers, and all within each, go from the back to the front.
    auto& canvas = root.AddChild("Screens").Add<Canvas>();
    SceneObject& mainUi = AddRect(canvas, "mainUi", Filling());
    SceneObject& popUps = AddRect(canvas, "PopUps", Filling());
    SceneObject& front = AddRect(canvas, "Front", Filling());

    Stick& stick = AddStick(mainUi);
    AddWidgets(mainUi);
    AddOffersColumn(mainUi);
    AddGoalGuide(mainUi);
    SceneObject& stickHint = AddStickHint(mainUi);
    AddHud(mainUi, front);
    AddUpgradesPanel(mainUi);
    AddAchievementToast(mainUi, popUps);
    KeepClearOfTheGoal(mainUi);

    AddMissionsPopUp(popUps);
    AddSettingsPopUp(popUps);
    AddRateUsPopUps(popUps);
    AddSkinsPopUp(popUps);
    AddAdBonusPopUp(popUps);
    AddAwayIncomePopUp(popUps);
    AddLevelUpPopUp(popUps);
    AddMapSelectScreen(root, mainUi);
    return {stick, stickHint};
}

} // namespace Content::Screens
