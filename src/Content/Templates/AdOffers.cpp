/*
 * Sets up the advertising offers of a map: one object with the controllers for notifications and
 * islands, and a creator that is given the player, a template and a range of distances. The
 * template describes an island whose stage pops in and carries a hovering prize with a model for
 * each kind of reward.
 */
#include "Content/Templates/AdOffers.h"

#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Vehicles.h"
#include "Content/Screens/PopIn.h"
#include "Content/Templates/Effects.h"
#include "Root/Ads/AdIslandController.h"
#include "Root/Ads/AdIslandCreator.h"
#include "Root/Ads/AdIslandsManagerController.h"
#include "Root/Ads/AdNotificationManagerController.h"

namespace Content::Templates {

using namespace Root::Ads;

namespace {

/// Keeps a prize turning, and bobbing over its place.
class Hovering : public Component {
    void Update() override {
        _time += Clock::Delta();
        // The position is worked out afresh from the prize point, so anything else that moves this
        // object is overwritten. The prize swings 0.12 either way about every 2.6 seconds, and
        // turns once in 7.2.
        GetObject().SetLocalPosition(Models::AdIslandPrizePoint +
                                     Axis::Up * (0.12f * std::sin(2.4f * _time)));
        GetObject().SetLocalEuler({0, 50 * _time, 0});
    }

    float _time = 0;
};

Template AdIsland(Setting setting) {
    return {
        "AdIsland", [setting](SceneObject& island) {
            SceneObject& stage = Models::AddModel(AddTrigger(island, {1.7f, 1.7f}), Models::AdIsland());
            // The effect sits on the stage, not on the island object that carries the controller.
            stage.Add<Screens::PopIn>().fromScale = 0.1f;
            SceneObject& prize = stage.AddChild("Prize", Models::AdIslandPrizePoint);
            prize.Add<Hovering>();
            AddTwinkle(stage, {0, 0.8f, 0});
            // All three models hang on the one hovering prize, so they share its motion whichever
            // is shown.
            island.Add<AdIslandController>().unlockObjects = {
                {AdIslandType::Money, Models::AddModel(prize, Models::MoneyPrize(setting))},
                {AdIslandType::SpeedFlash,
                 Models::AddModel(prize, Models::BootsPrize()).SetLocalScale(1.25f)},
                {AdIslandType::SpeedKarting, Models::AddModel(prize, Models::Kart()).SetLocalScale(0.75f)}};
        }};
}

} // namespace

void AddAdOffers(SceneObject& parent, Root::Character::Player& player, std::span<const Vec3> islandPlaces,
                 Setting setting) {
    SceneObject& offers = parent.AddChild("AdOffers");
    offers.Add<AdNotificationManagerController>();
    offers.Add<AdIslandsManagerController>();

    auto& creator = offers.Add<AdIslandCreator>();
    creator.player = player;
    creator.adIslandTemplate = AdIsland(setting);
    // Never under the player's feet, and at most a few steps out of sight.
    creator.minRadius = 2.5f;
    creator.maxRadius = 13;
    // The places become children of the same object that holds the creator.
    for (const Vec3& place : islandPlaces)
        offers.AddChild("IslandPlace", place);
}

} // namespace Content::Templates
