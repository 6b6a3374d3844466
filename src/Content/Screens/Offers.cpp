/*
 * Builds what the game offers for watching ads: a column at the left edge with badges for running
 * boosts and cards for new offers, and the pop-up that presents one offer in full. The column's
 * two lists start empty and get templates, from which their controllers make badges and cards. The
 * pop-up is built whole at once, with a content block for each type of offer in the same panel.
 * Its controller gets each block together with its type, so it can show the one that fits, while
 * the buttons below serve them all.
 */
#include "Content/Screens/Offers.h"

#include "Content/Screens/PopIn.h"
#include "Content/Screens/PopUp.h"
#include "Root/Ads/AdIslandContent.h"
#include "Root/Animations/PunchScaleAnimationController.h"
#include "Root/UI/AdBonusUIController.h"
#include "Root/UI/AdNotificationItemUIController.h"
#include "Root/UI/AdNotificationsUIController.h"
#include "Root/UI/TempBoostItemUIController.h"
#include "Root/UI/TempBoostsUIController.h"

namespace Content::Screens {

using namespace Root::UI;
using Root::Ads::AdIslandType;

namespace {

// The height is also the diameter of the badge's disc, and the width is that of the whole column.
constexpr Vec2 BadgeSize{270, 116};
// The width also sets how far away SlideIn starts.
constexpr Vec2 CardSize{196, 226};
constexpr Vec2 ButtonSize{680, 164};

/// Slides its object in from beyond the screen's left edge.
class SlideIn : public Component {
    void OnEnable() override {
        // This runs each time the object is enabled, so it slides in again whenever it is shown
        // again. It starts 1.5 * 196 = 294 to the left and ends at its parent's origin, so it only
        // suits an object that rests there.
        GetObject().SetLocalPosition({-1.5f * CardSize.x, 0, 0});
        Tweens::Move(GetObject(), Vec3(0), 0.45f, Space::Local).SetEase(Ease::OutBack);
    }
};

void BuildBadge(SceneObject& badge) {
    using enum Root::UnitsUpgrades::TempBoostType;
    badge.Add<RectTransform>().size = BadgeSize;
    badge.Add<PopIn>();
    auto& item = badge.Add<TempBoostItemUIController>();
    // The pill starts 70 in, behind the disc, which is 116 wide. Its text starts at 70 + 50 = 120,
    // just past the disc.
    Image& pill =
        AddBox(badge, "Pill", Filling({70, 20, 0, 20}), Theme::Panel, Theme::Raised(Theme::Round, 0.05f));
    item.timerText = AddLabel(pill, "timerText", Filling({50, 6, 16, 6}), Theme::Bold(44));

    // Square, with its middle half its width from the left, so it touches the badge's edge.
    const Spot discSpot = At(Anchor::Left, {BadgeSize.y / 2, 0}, Vec2(BadgeSize.y));
    Image& disc = AddBox(badge, "Disc", discSpot, Theme::SoftInk, Theme::Raised(Theme::Round));
    // This is a full disc, filled by angle. The face comes after it and covers all but a rim, so
    // what shows is a ring; in the other order the ring would hide the face.
    item.progressSlider = AddBox(disc, "progressSlider", Filling(Insets::All(Theme::Line - 1)), Theme::Star,
                                 {.radius = Theme::Round});
    item.progressSlider->fillMethod = FillMethod::Radial;
    AddBox(disc, "Face", Filling(Insets::All(18)), Theme::Panel, {.radius = Theme::Round});
    // Left without a picture. The controller has one for each type of boost in the table below.
    item.icon = AddIcon(disc, Filling(Insets::All(17)), {});
    item.icons = {{Speed, Picture::Load("Offers/Speed")},
                  {EmployeeSpeed, Picture::Load("BuyPoint/Update-Employee")},
                  {Capacity, Picture::Load("Items/Product")},
                  {EmployeeCapacity, Picture::Load("BuyPoint/Update-Warehouse")},
                  {Income, Picture::Load("Money/GreenDollarPile")}};
}

void BuildCard(SceneObject& card) {
    card.Add<RectTransform>().size = CardSize;
    Button& button = AddBlankButton(card, "button", Filling(), Theme::Ad);
    // On the button and not on the card, because the list sets the card's own place, and a slide
    // that ends at zero would fight with it.
    button.GetObject().Add<SlideIn>();
    // Added before the money, so that the rays lie behind it.
    AddRays(*button.face, At(Anchor::Center, {0, 16}, Vec2(180)), Colors::White);
    AddMoneyIcon(*button.face, At(Anchor::Center, {0, 20}, Vec2(152)), "Pile")
        .GetObject()
        .Add<Root::Animations::PunchScaleAnimationController>()
        .punchScale = {0.2f, 0.2f, 0};
    AddIcon(*button.face, At(Anchor::Bottom, {0, 44}, Vec2(84)), "Ui/Ad");
    // Ties the type of offer to the object to show for it and the button to press. A further type
    // of card needs its own entry.
    card.Add<AdNotificationItemUIController>().styles = {
        {button.GetObject(), Root::Ads::AdNotificationType::Money, button}};
}

/// A column at the left edge, as high as its children.
SceneObject& AddList(Parent parent, std::string_view name, float width) {
    Stack& list = AddColumn(parent, name, At(Anchor::Left, {0, 0}, {width, 0}), 16);
    list.fitsContent = true;
    return list.GetObject();
}

/// The part of the pop-up that one type of offer shows.
Stack& AddContent(AdBonusUIController& controller, Stack& panel, std::string type) {
    // The type names the column first and is moved into the list only afterwards. Moved sooner, it
    // would leave the name empty.
    Stack& content = AddColumn(panel, type, Across(0), panel.spacing);
    content.fitsContent = true;
    controller.contentStyles.push_back({std::move(type), content.GetObject()});
    return content;
}

void AddWords(Stack& content, std::string_view namePhrase, std::string_view textPhrase) {
    AddPhrase(content, Across(96), Theme::Outlined(76, Theme::Star), namePhrase);
    AddPhrase(content, Across(120), Theme::Body(46, Theme::SoftInk), textPhrase);
}

// Used for two types of offer, each with a block and an amount of its own, which is why the
// controller keeps a list of amount labels.
void AddMoneyContent(AdBonusUIController& controller, Stack& panel, std::string type) {
    Stack& content = AddContent(controller, panel, std::move(type));
    Breathing(AddMoneyIcon(AddShowcase(content, 380), Sized(360, 360), "Pile").GetObject());
    AddWords(content, "ad-bonus.money.name", "ad-bonus.money.text");
    controller.moneyCountText.push_back(AddMoneyAmount(content, "moneyCountText", Sized(ButtonSize.x, 150)));
}

void AddSpeedContent(AdBonusUIController& controller, Stack& panel, AdIslandType type,
                     std::string_view picture, std::string_view namePhrase, std::string_view textPhrase) {
    // The controller tells blocks apart by text, so the island's type is turned into its text form
    // here.
    Stack& content = AddContent(controller, panel, OfferTypeOf(type));
    Breathing(AddIcon(AddShowcase(content, 380), Sized(420, 420), picture).GetObject());
    AddWords(content, namePhrase, textPhrase);

    // The free boost is shorter, and its button says for how long.
    Image& length = AddWell(content, "Length", Sized(ButtonSize.x, 130));
    // The clock and the phrase take 96 + 22 + 480 = 598 of the 680, and a longer translation is
    // fitted into its 480.
    Stack& row = AddRow(length, "Row", Filling(), 22);
    AddIcon(row, Sized(96, 96), "Ui/Clock");
    AddPhrase(row, Sized(480, 100), Theme::Bold(60), "ad-bonus.boost-length").fitsWidth = true;
    controller.disableIfFree.push_back(length.GetObject());
}

} // namespace

void AddOffersColumn(Parent parent) {
    // Low at the left edge, where the fuel loop is seldom seen from anywhere along it, and above the bottom
    // strip, where thumbs drag most. It grows upwards as offers come.
    constexpr float AboveTheBottom = 240;
    // Half a badge further in than the margin, so the left edge of the badges lies on the margin.
    const Spot spot =
        At(Anchor::BottomLeft, {Theme::Margin + BadgeSize.x / 2, AboveTheBottom}, {BadgeSize.x, 0});
    Stack& column = AddColumn(parent, "Offers", spot, 22);
    // The offset now places the bottom edge. With the pivot in the middle, half of each new
    // offer's height would push the column down into the strip.
    column.Get<RectTransform>().pivot = Anchor::Bottom;
    column.fitsContent = true;
    column.gravity = 0;

    AddList(column, "Boosts", BadgeSize.x).Add<TempBoostsUIController>().tempBoostItemTemplate = {
        "BoostBadge", BuildBadge};
    auto& cards = AddList(column, "Notifications", CardSize.x).Add<AdNotificationsUIController>();
    // The list is its own container, so new cards become its children and are stacked by it.
    cards.adNotificationsContainer = cards.GetObject();
    cards.adNotificationTemplate = {"NotificationCard", BuildCard};
}

void AddAdBonusPopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "AdBonus", "ad-bonus.title", Theme::Ad);
    auto& controller = popUp.root.Add<AdBonusUIController>();
    // Both money blocks look the same but answer to different types: one for the offer on the
    // island, one for that of a card.
    AddMoneyContent(controller, popUp.panel, AdBonusUIController::IslandMoneyType);
    AddMoneyContent(controller, popUp.panel, AdBonusUIController::NotificationMoneyType);
    AddSpeedContent(controller, popUp.panel, AdIslandType::SpeedFlash, "Offers/FlashBoots",
                    "ad-bonus.boots.name", "ad-bonus.boots.text");
    AddSpeedContent(controller, popUp.panel, AdIslandType::SpeedKarting, "Offers/Kart", "ad-bonus.kart.name",
                    "ad-bonus.kart.text");

    const Spot button = Sized(ButtonSize.x, ButtonSize.y);
    // One pair of buttons at the foot of the panel serves every type. They are added after the
    // blocks, so that the column puts them below.
    controller.watchButtons = {AddAdButton(popUp.panel, "watchButton", button, "ad-bonus.watch").button};
    controller.freeButtons = {
        AddButton(popUp.panel, "freeButton", button, Theme::Buy, {.phrase = "ad-bonus.take-free"}).button};
    controller.closeButton = AddCloseButton(popUp.panel);
    // The close button pops in by itself, apart from the rest of the panel.
    controller.closeButton->GetObject().Add<PopIn>();
}

} // namespace Content::Screens
