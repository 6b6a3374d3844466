/*
 * Opens a finished map and tests its layout as pure geometry. The constructor gathers the parking
 * places and pumps, Ways() turns them and the car manager's points into tracks over the road
 * graph, and Sees() tells whether a car on such a track would stop for a given volume. The tests
 * then hold those tracks against other bays, the spots where a player stands and the squares where
 * workers are hired. Two more tests check the lanes against the buy squares, and the walking mesh
 * against the places people go to.
 */
#include "Content/Models/Vehicles.h"
#include "Engine/Physics/Physics.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Support/RoadsideTest.h"

namespace {

using Root::Parking::ParkingLineController;

/// The rules of a lot that keep it from locking up, on each finished map.
class SitePlanTest : public RoadsideTest, public testing::WithParamInterface<std::string> {
protected:
    SitePlanTest() {
        OpenFinished(GetParam());
        for (const auto* line : Scenes::FindAll<ParkingLineController>())
            parkingPlaces.push_back(line->carPosition.Get());
        for (const auto* pump : Scenes::FindAll<Root::GasProduction::GasPumpController>())
            pumps.push_back(pump->carPosition.Get());
    }

    // The start gives a heading as well as a point, while the goal is a point alone. A way that
    // ends 0.01 or more from the goal fails the running test, but is still returned, so the
    // remaining ways are checked too.
    Track Way(const SceneObject& from, const SceneObject& to) const {
        Track way = NavigationGraph::Active()->Roads().FindWay(
            {OnGround(from.Position()), OnGround(from.Forward())}, OnGround(to.Position()));
        EXPECT_LT(Distance(way.Poses().back().point, OnGround(to.Position())), 0.01f)
            << from.Name() << " to " << to.Name();
        return way;
    }

    /// Every way that a car can be sent.
    std::vector<Track> Ways() const {
        const SceneObject* exit = CarManager().exitPoint.Get();
        const Places entries{CarManager().trainGenerationPoint.Get(), CarManager().fuelGenerationPoint.Get()};
        Places counter;
        // With the table inactive the counter stays empty, and the legs that name it below add no
        // ways.
        if (const auto& table = CarManager().deliveryTableController; table->GetObject().IsActive())
            counter.push_back(table->firstCarPosition.Get());
        // Each pair joins all its starts to all its goals. With 3 parking places, 2 pumps and no
        // counter that makes 6 + 4 + 6 + 3 + 2 = 21 ways. The counter is reached from the fuel
        // entry alone, which is entries[1], so the order of the entries matters.
        const std::pair<Places, Places> legs[] = {
            {entries, parkingPlaces}, {entries, pumps}, {parkingPlaces, pumps},
            {parkingPlaces, {exit}},  {pumps, {exit}},  {{entries[1]}, counter},
            {counter, parkingPlaces}, {counter, pumps}, {counter, {exit}}};
        std::vector<Track> ways;
        for (const auto& [starts, goals] : legs)
            for (const SceneObject* start : starts)
                for (const SceneObject* goal : goals)
                    ways.push_back(Way(*start, *goal));
        return ways;
    }

    /// Whether a car on that way would ever stop for the volume.
    static bool Sees(const Track& way, const Volume& volume) {
        // From each pose a sphere of radius 1 is swept 5 straight ahead, not along the curve. In a
        // bend this also catches things beside the way that the car would turn away from.
        return std::ranges::any_of(way.Poses(), [&](const GroundPose& pose) {
            return Sweep(Volume::Sphere(AtHeight(pose.point), 1), AtHeight(pose.heading), 5, volume)
                .has_value();
        });
    }

    using Places = std::vector<const SceneObject*>;
    Places parkingPlaces;
    Places pumps;
};

TEST_P(SitePlanTest, EveryWayIsThereAndNoneSweepsAnotherBay) {
    for (const Track& way : Ways()) {
        for (const Places& bays : {parkingPlaces, pumps}) {
            for (const SceneObject* bay : bays) {
                // A way from a parking place to a pump has two bays of its own, one at each end.
                // Both are left out, since a car has to head into the bay it is sent to.
                const auto isOwn = [&](float at) {
                    return Distance(way.At(at).point, OnGround(bay->Position())) < 0.1f;
                };
                if (!isOwn(0) && !isOwn(way.Length()))
                    EXPECT_FALSE(Sees(way, Volume::Box(bay->Position(), {1.9f, 2, 4}, bay->Rotation())));
            }
        }
    }
}

TEST_P(SitePlanTest, APlayerAtWorkHoldsUpNoCar) {
    std::vector<Vec3> spots{plan.playerStart};
    for (const auto* pile : Scenes::FindAll<Root::Production::MoneyProducerController>())
        spots.push_back(pile->Position());
    // The player stands 0.9 towards negative z from a holder, whichever way the holder is turned.
    for (const auto* pump : Scenes::FindAll<Root::GasProduction::GasPumpController>())
        for (const auto& holder : pump->nozzleHolders)
            spots.push_back(holder->Position() - Vec3{0, 0, 0.9f});

    const std::vector<Track> ways = Ways();
    for (const Vec3& spot : spots) {
        const auto stopsForPlayer = [&](const Track& way) {
            return Sees(way, Volume::Sphere(Flat(spot), 0.4f));
        };
        EXPECT_TRUE(std::ranges::none_of(ways, stopsForPlayer)) << spot.x << ", " << spot.z;
    }
}

// Hiring keeps the player on the square while they pay, and the level that it completes often holds them
// there with its pop-up. A car that waits behind one held up that long on its way out is removed in plain
// sight.
TEST_P(SitePlanTest, AFuelWorkerIsHiredWhereNoCarStopsForThePlayer) {
    const std::vector<Track> ways = Ways();
    // Squares that are inactive on the finished map are checked as well.
    for (const auto* point :
         Scenes::FindAll<Root::StructureUpgrades::BuyPointController>(Inactive::Include)) {
        const std::string& structureId = point->GetObject().Parent()->Name();
        if (!structureId.starts_with("gas-worker-"))
            continue;
        const Bounds square = point->Get<Collider>().Bounds();
        // A square from (2, 5) to (4, 7) gives the corners (2, 5), (4, 7), (2, 7) and (4, 5), so
        // the player is tried at the limits of where they can stand to pay.
        for (const Vec3& corner : {square.min, square.max, Vec3{square.min.x, 0, square.max.z},
                                   Vec3{square.max.x, 0, square.min.z}}) {
            const auto stopsForPlayer = [&](const Track& way) {
                return Sees(way, Volume::Sphere(Flat(corner), 0.4f));
            };
            EXPECT_TRUE(std::ranges::none_of(ways, stopsForPlayer))
                << structureId << " at " << corner.x << ", " << corner.z;
        }
    }
}

TEST_P(SitePlanTest, NoBuyPointLiesOnALane) {
    for (const auto* point :
         Scenes::FindAll<Root::StructureUpgrades::BuyPointController>(Inactive::Include)) {
        const Footprint square = Footprint::Under(point->Get<Collider>().Bounds());
        // This goes through all lanes of the graph, not just those that Ways() uses. Poses mark
        // the middle of a car, so half its width must fit between them and the square.
        for (const Lane& lane : NavigationGraph::Active()->Roads().Lanes())
            for (const GroundPose& pose : lane.track.Poses())
                ASSERT_GT(square.DistanceTo(pose.point), Content::Models::CarSize.x / 2)
                    << point->GetObject().Parent()->Name();
    }
}

TEST_P(SitePlanTest, PeopleCanWalkFromThePavementToAllThatTheyAreSentTo) {
    std::vector<Vec3> targets;
    for (const auto* line : Scenes::FindAll<ParkingLineController>())
        targets.push_back(line->passengersGenerationPoint->Position());
    for (const auto* pump : Scenes::FindAll<Root::GasProduction::GasPumpController>()) {
        // The nozzle point is given relative to a car, so it is placed in the world as if a car
        // stood at the pump.
        targets.push_back(pump->carPosition->ToWorld(Content::Models::CarNozzlePoint));
        for (const auto& holder : pump->nozzleHolders)
            targets.push_back(holder->defaultPosition->Position());
    }

    const WalkMesh& ground = NavigationGraph::Active()->Ground();
    for (const Vec3& target : targets) {
        // The walk starts from the mesh point nearest to (-11, 10). A path may end up to 0.8
        // short, as a target can lie a little off the mesh; a larger gap means that something bars
        // the way.
        const auto path = ground.FindPath(*ground.Nearest({-11, 10}), OnGround(target));
        EXPECT_LT(Distance(path.back(), OnGround(target)), 0.8f) << target.x << ", " << target.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, SitePlanTest, testing::Values("inception", "second_map"));

} // namespace
