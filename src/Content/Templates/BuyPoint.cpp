/*
 * Assembles the two signs of a structure that is for sale: a buy point, which a body standing on
 * it triggers, and a lock indicator with a level badge. AddBuyPoint makes the trigger and its
 * controller first, then hands that controller to AddPrice and AddOffer, which build two
 * alternative faces on the same spot and store in it the references it will need. Texts and the
 * icon start empty here, so what they show comes from elsewhere.
 */
#include "Content/Templates/BuyPoint.h"

#include "Content/Models/Items.h"
#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/Sources.h"
#include "Content/Templates/MoneyPictures.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/WorldText.h"
#include "Root/Economy/CurrencyViewChangerSprite.h"

namespace Content::Templates {

using Root::StructureUpgrades::BuyPointController;
using Root::StructureUpgrades::LockIndicatorController;
namespace Palette = Models::Palette;

namespace {

/// How much larger than their models the marks are.
constexpr float MarkScale = 1.25f;
// Turns a picture or text to lie face up. Its own Y axis then runs along the ground to the north.
const Vec3 Laid{90, 0, 0};

// The second part of `place` is therefore a distance north, not a height. The 0.07 lifts the card
// off the plate below it.
SceneObject& AddCard(SceneObject& parent, std::string_view name, Vec2 place) {
    return parent.AddChild(name, {place.x, 0.07f, place.y}, Laid);
}

void AddPrice(BuyPointController& point, SceneObject& part) {
    Models::AddFlatModel(part, Models::BuyPlate(), {}, Palette::Navy.Lighter(0.08f));
    SceneObject& money = AddCard(part, "Currency", {-0.48f, -0.42f});
    money.Add<SpriteRenderer>(Picture(), Vec2(0.46f));
    money.Add<Root::Economy::CurrencyViewChangerSprite>().wrappedSprites = MoneyPictures();
    point.priceText = AddCard(part, "Price", {0.25f, -0.42f}).Add<WorldText>("", 0.6f);
    point.priceText->box = {1, 0};
    point.priceText->style.weight = 0.04f;
}

// The green plate is moved 0.94 along the meter's Y to undo the meter's own offset, and turned
// back by -Laid, so at full scale it covers the purple one. Scaling the meter along Y thus fills
// the plate from its near edge.
void AddOffer(BuyPointController& point, SceneObject& part) {
    Models::AddFlatModel(part, Models::BuyPlate(), {}, Palette::Purple);
    // The meter's Y runs along the ground, from the near edge of the plate.
    SceneObject& meter = part.AddChild("Meter", {0, 0.005f, -0.94f}, Laid);
    Models::AddFlatModel(meter, Models::BuyPlate(), {0, 0.94f, 0}, Palette::Green).SetLocalEuler(-Laid);
    point.adBackgroundImage = meter;
    AddCard(part, "Ad", {0, -0.44f}).Add<SpriteRenderer>(Picture::Load("Ui/Ad"), Vec2(0.8f, 0.6f));
}

} // namespace

BuyPointController& AddBuyPoint(SceneObject& parent, Vec3 position, Setting setting, BuyReach reach) {
    // With the character's centre anywhere on the plate, its body is in the trigger.
    const float south = reach.south;
    // The shift by half the reach keeps the north edge at 0.9 whatever the reach. With 0.85 the
    // trigger is 2.65 deep around -0.425, so it runs from -1.75 to 0.9.
    SceneObject& object = AddTrigger(parent.AddChild("BuyPoint", position).SetActive(false),
                                     {1.8f, 1.8f + south}, {0, 0, -south / 2});
    auto& point = object.Add<BuyPointController>();
    point.audioSource = Sounds::AddPaymentSource(object);
    point.buyPointAudioClips = Sounds::Clips::PaymentRuns();
    point.completeAudioClips = Sounds::Clips::PurchaseFanfares();
    point.moneyObjectToAnimation = Item("Bill", Models::Banknote(setting), Models::BanknoteSize);
    point.animationYOffset = 1.2f;
    point.animationItemCount = 8;
    point.delayBetweenItems = 0.08f;
    point.animationItemDuration = 0.3f;

    // The scale applies to the picture alone: the trigger sits on the parent and keeps its size.
    // Height is left at 1, so the small gaps that separate the layers stay as given.
    SceneObject& mark = object.AddChild("Mark").SetLocalScale({MarkScale, 1, MarkScale});
    // Within the plate, so that the dashes also show on pale ground.
    Models::AddFlatModel(mark, Models::BuyFrame()).SetLocalScale({0.88f, 1, 0.88f});
    point.icon = AddCard(mark, "Icon", {0, 0.29f}).Add<SpriteRenderer>(Picture(), Vec2(0.94f));
    point.moneyPart = mark.AddChild("MoneyPart");
    // Both parts lie in the same place, so one of them has to start switched off.
    point.adPart = mark.AddChild("AdPart").SetActive(false);
    AddPrice(point, *point.moneyPart);
    AddOffer(point, *point.adPart);
    return point;
}

LockIndicatorController& AddLockIndicator(SceneObject& parent, Vec3 position) {
    SceneObject& object = parent.AddChild("LockIndicator", position).SetActive(false);
    Models::AddModel(object, Models::LockSign(), {0, 0, 0.4f}).SetLocalScale(0.8f);
    // Leans back towards a camera that looks north and down. The level text is a child, so it
    // shares the tilt and stays on the star.
    SceneObject& badge = object.AddChild("Badge", {0, 0.5f, -0.3f}, {50, 0, 0});
    badge.Add<SpriteRenderer>(Picture::Load("Ui/Star"), Vec2(1.15f));
    auto& lock = object.Add<LockIndicatorController>();
    lock.levelText = badge.AddChild("Level", {0, -0.05f, 0}).Add<WorldText>("", 0.56f);
    return lock;
}

} // namespace Content::Templates
