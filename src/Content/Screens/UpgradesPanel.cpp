/*
 * Builds the sheet on which upgrades are bought. AddUpgradesPanel makes the hidden panel and gives
 * UpgradesUIController its title, the column for rows and a row template. Each row built from that
 * template gets its own controller, which in turn holds a template for stars. Rows and stars are
 * thus made from the templates after this code has run, and BuildRow and BuildStar must set up
 * everything they need on a bare object.
 */
#include "Content/Screens/UpgradesPanel.h"

#include "Content/Screens/PopIn.h"
#include "Content/Screens/PopUp.h"
#include "Root/UI/UpgradesStatsItemController.h"
#include "Root/UI/UpgradesUIController.h"

namespace Content::Screens {

using namespace Root::UI;

namespace {

constexpr Vec2 RowSize{964, 196};
constexpr Vec2 ButtonSize{204, 164};

void BuildStar(SceneObject& star) {
    star.Add<RectTransform>().size = Vec2(63);
    AddIcon(star, Filling(), "Ui/StarEmpty");
    // The lit star lies over the empty one and covers it when shown. Since PopIn is on the lit
    // star alone, it springs up each time it is lit while the empty one keeps still.
    SceneObject& lit = AddIcon(star, Filling(), "Ui/Star").GetObject();
    lit.Add<PopIn>().fromScale = 0.3f;
    star.Add<UpgradesStarUIController>().onIcon = lit;
}

/// A narrow button has its icon above its text, which leaves the text all of the width.
Spot IconPlace() {
    return At(Anchor::Top, {0, -48}, {84, 72});
}

Spot TextPlace() {
    return At(Anchor::Bottom, {0, 40}, {ButtonSize.x - 30, 56});
}

void AddBuyButtons(SceneObject& row, UpgradesStatsItemController& controller) {
    // Takes the gap between the row's right edge and the button's. A gap of 16 puts the money
    // button from 16 to 220, and 204 + 30 = 234 puts the ad button from 234 to 438, with 14
    // between them. In a row of 964 the ad button starts 526 from the left, 21 past the title's
    // end at 505.
    const auto place = [](float fromRight) {
        return At(Anchor::Right, {-fromRight - ButtonSize.x / 2, 2}, ButtonSize);
    };
    Button& forAd = AddBlankButton(row, "adsButton", place(ButtonSize.x + 30), Theme::Ad);
    AddIcon(*forAd.face, IconPlace(), "Ui/Ad");
    controller.adButtonText =
        AddPhrase(*forAd.face, TextPlace(), Theme::Outlined(42), "entity-upgrades-ui.free");
    controller.adsButton = forAd;

    Button& forMoney = AddBlankButton(row, "upgradeButton", place(16), Theme::Buy);
    AddMoneyIcon(*forMoney.face, IconPlace());
    controller.priceText = AddLabel(*forMoney.face, "priceText", TextPlace(), Theme::Outlined(46));
    controller.upgradeButton = forMoney;
}

void BuildRow(SceneObject& row) {
    row.Add<RectTransform>().size = RowSize;
    AddWell(row, "Card", Filling());
    auto& controller = row.Add<UpgradesStatsItemController>();
    controller.iconImage = AddIcon(row, At(Anchor::Left, {90, 0}, {144, 144}), {});
    controller.titleText =
        AddLabel(row, "titleText", At(Anchor::Left, {342, 40}, {326, 70}), Theme::Heading(50));
    Stack& stars = AddRow(row, "starsContainer", At(Anchor::Left, {338, -36}, {326, 62}), 3);
    stars.gravity = 0;
    controller.starsContainer = stars.GetObject();
    controller.starTemplate = {"Star", BuildStar};
    AddBuyButtons(row, controller);
}

} // namespace

void AddUpgradesPanel(Parent parent) {
    // The size follows from the rows. Inside the column's insets 1024 - 60 = 964 is a row's width,
    // and 756 - 104 - 32 = 620 holds three rows of 196 with two gaps of 16. A fourth row would not
    // fit.
    constexpr Vec2 Size{1024, 756};
    // The spot gives the panel's middle, so half the height is added: 28 + 16 + 378 = 422 leaves
    // the bottom edge 44 above the screen's.
    const Spot spot = At(Anchor::Bottom, {0, Theme::Margin + 16 + Size.y / 2}, Size);
    SceneObject& panel = AddPanel(parent, "Upgrades", spot).GetObject().SetActive(false);
    // A sheet this wide starts nearer to its full size than PopIn's usual 0.6, which makes for a
    // gentler spring.
    panel.Add<PopIn>().fromScale = 0.85f;

    auto& controller = panel.Add<UpgradesUIController>();
    controller.titleText = AddRibbon(panel, At(Anchor::Top, {0, 4}, {560, 128}), Theme::Plain);
    controller.upgradesStatsItemsContainer =
        AddColumn(panel, "Rows", Filling({30, 104, 30, 32}), 16).GetObject();
    // BuildRow runs for rows made from this template, not here.
    controller.upgradeStatsItemTemplate = {"Stat", BuildRow};
    controller.closeButton = AddCloseButton(panel, {-56, -6});
}

} // namespace Content::Screens
