/*
 * Builds the pop-up in which skins are browsed, bought and worn. AddSkinsPopUp lays out a name, a
 * carousel and a column for bonuses, and gives SkinsUIController the containers together with two
 * templates. The templates pair a name with a builder, so no card or bonus row is made here.
 * BuildCard and BuildBonusRow fill a bare object when one is wanted, and each puts its own item
 * controller on it. Drags on the carousel go straight to SkinsUIController.
 */
#include "Content/Screens/SkinsScreen.h"

#include "Content/Screens/PopUp.h"
#include "Root/Skins/SkinItemUIController.h"
#include "Root/Skins/SkinStatsItemUIController.h"
#include "Root/Skins/SkinsUIController.h"

namespace Content::Screens {

using namespace Root::Skins;

namespace {

constexpr Vec2 CardSize{420, 720};
constexpr Vec2 ButtonSize{360, Theme::TouchSize};

// The three footers of a card take the same place, from 24 to 344 above its bottom edge, so
// showing two at once would draw one over the other. The picture ends 370 above that edge, 26
// clear of them.
SceneObject& AddFooter(SceneObject& card, std::string_view name) {
    return AddColumn(card, name, At(Anchor::Bottom, {0, 184}, {CardSize.x, 320}), 12).GetObject();
}

void AddPrices(SkinItemUIController& item) {
    const Spot spot = Sized(ButtonSize.x, ButtonSize.y);
    // The button helpers return the button with its label and icon, and the item needs those parts
    // too, so the whole result is kept here.
    const auto money = AddButton(*item.openFooter, "moneyButton", spot, Theme::Buy, {.money = true});
    item.moneyButton = money.button;
    item.moneyText = money.label;
    const auto ad = AddAdButton(*item.openFooter, "adButton", spot, {});
    item.adButton = ad.button;
    item.adButtonImage = ad.icon;
    item.adCounterText = ad.label;
    item.spinnerSprite = Picture::Load("Ui/Spinner");
}

void BuildCard(SceneObject& card) {
    // The object arrives without a RectTransform. It gets one with a fixed size before the
    // children are added, since their spots are measured from the card's edges.
    card.Add<RectTransform>().size = CardSize;
    auto& item = card.Add<SkinItemUIController>();
    AddWell(card, "Ground", Filling());
    // The whole card is a button as well as the smaller controls in its footers, and its press
    // goes to the item on the same object.
    card.Add<Button>().onClick.Add(&item, &SkinItemUIController::OnItemClick);
    item.image = AddIcon(card, At(Anchor::Top, {0, -190}, {320, 320}), {});
    // Lock and star share this corner, so they are meant to be shown one at a time.
    const Spot corner = At(Anchor::TopRight, {-62, -62}, {92, 92});
    item.lockTopImage = AddIcon(card, corner, "Ui/Lock").GetObject();
    item.vipTopImage = AddIcon(card, corner, "Ui/Star").GetObject();

    item.openFooter = AddFooter(card, "openFooter");
    AddPrices(item);
    item.boughtFooter = AddFooter(card, "boughtFooter");
    AddPhrase(*item.boughtFooter, Sized(ButtonSize.x, 70), Theme::Bold(52), "skins-ui.wear");
    item.inActiveToggle = AddToggle(*item.boughtFooter, "inActiveToggle", Sized(ButtonSize.x, ButtonSize.y));
    item.vipFooter = AddFooter(card, "vipFooter");
    AddLabel(*item.vipFooter, "Vip", Sized(ButtonSize.x, 100), Theme::Outlined(72, Theme::Star), "VIP");
}

void BuildBonusRow(SceneObject& row) {
    using enum SkinBoostType;
    using namespace Models::Palette;
    row.Add<RectTransform>().size = {680, 76};
    auto& item = row.Add<SkinStatsItemUIController>();
    // Makes a full-size background for each boost type in the list and stores it with that type,
    // all four on top of one another. A boost type that is not listed has no background to show.
    // The texts are added afterwards so that they lie over the backgrounds.
    for (const auto& [type, color] :
         {std::pair{MoveSpeed, Sky}, {Capacity, Orange}, {WorkersMoveSpeed, Teal}, {WorkersCapacity, Pink}})
        item.backgrounds.push_back(
            {AddBox(row, "Background", Filling(), color, Theme::Inked(Theme::Round)).GetObject(), type});
    // The value takes the row from 30 to 170 and the name starts at 180, so a wider value needs a
    // larger left inset for the name.
    item.valueText = AddLabel(row, "valueText", At(Anchor::Left, {100, 0}, {140, 64}), Theme::Outlined(48));
    item.nameText = AddLabel(row, "nameText", Filling({180, 6, 40, 6}), Theme::Outlined(42));
}

void AddCarousel(SkinsUIController& controller, Stack& panel) {
    auto& view = AddRect(panel, "scrollView", Across(CardSize.y)).Add<ScrollView>();
    view.onBeginDrag.Add(&controller, &SkinsUIController::OnDrag);
    view.onEndDrag.Add(&controller, &SkinsUIController::EndDrag);

    // The row starts with no width and grows with its cards. With the padding of (820 - 420) / 2 =
    // 200, the first card is in the middle when the content is at 0, and each next card is 420 +
    // 28 = 448 further on.
    Stack& cards = AddRow(view, "content", At(Anchor::Left, {0, 0}, {0, CardSize.y}), 28);
    cards.fitsContent = true;
    // So the first and the last card are in the middle at the two ends of the way.
    cards.padding.left = cards.padding.right = (PopUp::InnerWidth - CardSize.x) / 2;
    view.content = cards.Get<RectTransform>();
    // With the pivot at the left the content grows to the right as cards are added, and its
    // position stays that of its left end. A pivot in the middle would shift the first card with
    // each card added.
    view.content->pivot = Anchor::Left;
    controller.scrollView = view;
    controller.content = cards.GetObject();
}

} // namespace

void AddSkinsPopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "Skins", "skins-ui.title");
    auto& controller = popUp.root.Add<SkinsUIController>();
    controller.nameText = AddLabel(popUp.panel, "nameText", Across(84), Theme::Bold(64));
    AddCarousel(controller, popUp.panel);
    // Just high enough for four bonus rows: 4 * 76 + 3 * 10 = 334. Change it together with the
    // row's height or the spacing.
    controller.statsContainer = AddColumn(popUp.panel, "statsContainer", Across(334), 10).GetObject();
    controller.skinTemplate = {"SkinCard", BuildCard};
    controller.statTemplate = {"SkinBonus", BuildBonusRow};
    controller.closeButton = AddCloseButton(popUp.panel);
}

} // namespace Content::Screens
