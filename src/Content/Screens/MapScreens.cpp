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

namespace Content::Screens {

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
