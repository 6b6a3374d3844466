/*
 * Builds the daily missions pop-up as a panel with a column of rows. The column starts empty: the
 * controller gets it as a container, along with a template that builds one row. Each row shows an
 * icon, the task with its progress, and at the right a stage that is either the reward with its
 * button or a check mark. A row's own controller holds references to all of these parts, and fills
 * them.
 */
#include "Content/Screens/MissionsPopUp.h"

#include "Content/Screens/PopIn.h"
#include "Content/Screens/PopUp.h"
#include "Root/Statistic/DailyMissionItemUIController.h"
#include "Root/Statistic/DailyMissionsUIController.h"

namespace Content::Screens {

using namespace Root::Statistic;

namespace {

// Shared by the stage, its buttons and the gap that the task leaves for them, so that they stay in
// line when it changes.
constexpr float RewardWidth = 230;

/// The reward, and under it the button that claims it.
SceneObject& AddActiveStage(SceneObject& place, DailyMissionItemUIController& controller) {
    SceneObject& stage = AddRect(place, "activeStageObject", Filling());
    Stack& reward = AddRow(stage, "Reward", At(Anchor::Top, {0, -30}, {RewardWidth, 60}), 8);
    controller.rewardIcon = AddIcon(reward, Sized(74, 68), {});
    controller.rewardText = AddLabel(reward, "rewardText", Sized(146, 56), Theme::Bold(42));
    controller.rewardText->fitsWidth = true;

    // Half a button's height above the bottom edge, so the button stands right on it.
    const Spot spot = At(Anchor::Bottom, {0, Theme::TouchSize / 2}, {RewardWidth, Theme::TouchSize});
    const auto add = [&](std::string_view name, Color color, const TextStyle& style) -> Button& {
        Button& button = AddBlankButton(stage, name, spot, color);
        AddPhrase(*button.face, Filling(Insets::All(20)), style, "daily-missions-ui.claim");
        return button;
    };
    controller.claimButton = add("claimButton", Theme::Buy, Theme::Outlined(50));
    // The same spot and the same words as the claim button, so that changing one for the other
    // moves nothing. It is grey and takes no presses.
    controller.inProgressButton =
        add("inProgressButton", Theme::Well, Theme::Body(46, Theme::SoftInk.Lighter(0.25f)));
    controller.inProgressButton->interactable = false;
    return stage;
}

// The template calls this with a bare object, so it has to add the RectTransform that AddRect
// gives to other elements.
void BuildRow(SceneObject& row) {
    row.Add<RectTransform>().size = {PopUp::InnerWidth + 30, 238};
    AddWell(row, "Card", Filling());
    auto& controller = row.Add<DailyMissionItemUIController>();
    controller.icon = AddIcon(row, At(Anchor::Left, {90, 0}, {144, 144}), {});

    // The icon ends at 90 + 72 = 162, and the task starts at 180. On the right it stops 270 from
    // the edge, which leaves 24 before the stage, whose left side is at 16 + 230 = 246.
    SceneObject& middle = AddRect(row, "Task", Filling({180, 18, RewardWidth + 40, 32}));
    // The bar takes the lowest 62, and 10 more keep the title off it.
    controller.title = AddLabel(middle, "title", Filling({.bottom = 72}), Theme::Heading(42));
    controller.slider = AddBar(middle, "slider", At(Anchor::Bottom, {0, 31}, {400, 62}), Theme::Buy,
                               Theme::Ink.Lighter(0.12f));
    controller.progressText =
        AddLabel(*controller.slider, "progressText", Filling({20, 4, 20, 4}), Theme::Outlined(38));

    // Holds both stages in one place, of which the controller can show either.
    SceneObject& place =
        AddRect(row, "Stage", At(Anchor::Right, {-16 - RewardWidth / 2, 1}, {RewardWidth, 214}));
    controller.activeStageObject = AddActiveStage(place, controller);
    // AddIcon names its object "Icon", so it gets its own name here.
    controller.completedStageObject =
        AddIcon(place, Sized(140, 140), "Ui/Check").GetObject().SetName("completedStageObject");
    controller.completedStageObject->Add<PopIn>();
}

} // namespace

void AddMissionsPopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "DailyMissions", "daily-missions-ui.title", Models::Palette::Orange);
    popUp.panel.padding.bottom = 38;
    Stack& rows = AddColumn(popUp.panel, "Rows", Across(0), 14);
    // The column is given a height of 0 and takes its real one from the rows, however many there
    // are.
    rows.fitsContent = true;

    auto& controller = popUp.root.Add<DailyMissionsUIController>();
    controller.dailyMissionsContainer = rows.GetObject();
    controller.dailyMissionTemplate = {"Mission", BuildRow};
    controller.closeButton = AddCloseButton(popUp.panel);
}

} // namespace Content::Screens
