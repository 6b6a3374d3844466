/*
 * Plays whole journeys of walkers and cars over one navigation graph and checks them frame by
 * frame. The fixture spawns the graph with a walk area and three lanes; helpers then add walls,
 * walkers and cars, which get their destination as they are made. Arrives runs frames until an
 * agent reports the end of its path and calls a check in each of them, so distances, steps and
 * speeds are tested during the journey and not just at its end. Obstacles that appear later reach
 * the graph through Rescan or UpdateWithin.
 */
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Collider.h"
#include "Support/EngineTest.h"

namespace {

// Cars are spawned on another layer, so a car counts as an obstacle to the lanes once a test moves
// it here.
constexpr Layer Parked{8, "Parked"};

class PathAgentTest : public EngineTest {
protected:
    PathAgentTest() {
        graph = Spawn<NavigationGraph>({}, [](NavigationGraph& lot) {
            // Least corner and size: the ground from -15 to 15 in x and from -15 to 45 in z.
            lot.walkArea = {-15, -15, 30, 60};
            lot.obstacleLayers = Parked;
            // A road with a lay-by on its right, and a side road that joins it from the left.
            for (const std::vector<Vec2>& corners : {std::vector<Vec2>{{0, -30}, {0, 80}},
                                                     {{0, 5}, {0, 8}, {5, 13}, {5, 27}, {0, 32}, {0, 35}},
                                                     {{-30, 0}, {0, 0}, {0, 4}}})
                lot.lanes.push_back({Track::Through(corners, 4)});
        });
    }

    static SceneObject& Wall(Vec3 center, Vec3 size) {
        return Spawn(center).Add<Collider>().SetBox(size).GetObject();
    }

    static WalkAgent& Walker(Vec3 from, Vec3 to) {
        auto& walker = Spawn<WalkAgent>(from);
        walker.SetDestination(to);
        return walker;
    }

    // A yaw of 0 faces along Z, and 90 along X as the side road needs. The box is 1.9 wide and 4
    // long, and being a trigger it does not push what it touches.
    static LaneAgent& Car(Vec3 from, Vec3 to, float yaw = 0) {
        return Spawn<LaneAgent>(from, [&](LaneAgent& car) {
            car.GetObject().SetRotation(FromYaw(yaw)).Add<Collider>().SetBox({1.9f, 1, 4}).SetTrigger(true);
            car.maxSpeed = 7;
            car.SetDestination(to);
        });
    }

    /// Calls `check` in every frame until the agent has arrived.
    bool Arrives(
        const PathAgent& agent, const std::function<void()>& check = [] {}) {
        // The comma runs the check before the arrival is asked for, so the last frame is checked
        // too. A failed ASSERT in the check returns from that lambda alone.
        return Eventually([&] { return check(), agent.ReachedEndOfPath(); }, 40);
    }

    Ref<NavigationGraph> graph;
};

TEST_F(PathAgentTest, TheSamePlaceStaysReachedAndANewOneIsNotAtOnce) {
    for (PathAgent* agent :
         {(PathAgent*)&Walker({-9, 0, 9}, {-6, 0, 9}), (PathAgent*)&Car({0, 0, -9}, {0, 0, 3})}) {
        ASSERT_TRUE(Arrives(*agent));
        const Vec3 place = agent->Destination();
        EXPECT_THAT(agent->Position(), IsAt(place.x, 0, place.z));

        // The wall lies off both ways; rescanning for it must not make an agent that has arrived
        // set out again.
        Wall({10, 0, 30}, {2, 2, 2});
        graph->Rescan();
        for (int frame = 0; frame < 5; ++frame, Frame()) {
            agent->SetDestination(place);
            agent->SearchPath();
            EXPECT_TRUE(agent->ReachedEndOfPath());
        }
        // One centimetre further is a new place, so the flag has to drop at once, before another
        // frame runs.
        agent->SetDestination(place + Vec3{0, 0, 0.01f});
        EXPECT_FALSE(agent->ReachedEndOfPath());
        EXPECT_TRUE(Arrives(*agent));
    }
}

TEST_F(PathAgentTest, AWalkerGoesAroundAWallThatAppearsOnItsWay) {
    WalkAgent& walker = Walker({-8, 0, 0}, {-8, 0, 12});
    // Lets the walker get under way, so that the wall cuts a path already found.
    Wait(1);
    graph->UpdateWithin(Wall({-8, 1, 6}, {8, 2, 0.2f}).Get<Collider>().Bounds());
    // The same wall seen from above: centre -8 and width 8 give x -12 to -4, centre 6 and depth
    // 0.2 give z 5.9 to 6.1.
    const Footprint wall = Footprint::Between({-12, 5.9f}, {-4, 6.1f});
    EXPECT_TRUE(Arrives(walker, [&] { ASSERT_GT(wall.DistanceTo(OnGround(walker.Position())), 0.1f); }));
    EXPECT_THAT(walker.Position(), IsAt(-8, 0, 12));
}

TEST_F(PathAgentTest, AWalkerPutOnASeatStaysThereAndLaterWalksOffIt) {
    Wall({-8, 0, 5}, {2, 2, 2});
    WalkAgent& walker = Walker({-8, 0, 0}, {-8, 0, 4.5f});
    ASSERT_TRUE(Arrives(walker));
    // The goal lies inside the box, whose near face is at z 4; the walker stops 0.3 short of it.
    EXPECT_NEAR(walker.Position().z, 3.7f, 0.15f);

    // With canMove off the agent leaves its position to the tween, which sets it down inside the
    // box.
    walker.canMove = false;
    Tweens::Move(walker.GetObject(), {-8, 0, 4.5f}, 0.5f);
    Wait(1);
    EXPECT_THAT(walker.Position(), IsAt(-8, 0, 4.5f));

    walker.canMove = true;
    walker.SetDestination({-8, 0, 9});
    Vec3 last = walker.Position();
    EXPECT_TRUE(Arrives(walker, [&] {
        // A jump back to the free ground at z 3.7 would be a step of 0.8 in one frame. The
        // exchange yields the last position while storing the new one.
        ASSERT_LT(Distance(std::exchange(last, walker.Position()), walker.Position()), 0.05f);
    }));
}

TEST_F(PathAgentTest, WalkersPassEachOtherAndAllReachTheirPlacesInAQueue) {
    WalkAgent& there = Walker({-8, 0, 20}, {-8, 0, 30});
    WalkAgent& back = Walker({-8, 0, 30}, {-8, 0, 20});
    EXPECT_TRUE(Arrives(there, [&] { ASSERT_GT(Distance(there.Position(), back.Position()), 0.5f); }));

    // In a narrow passage, the one who comes last has the place at the far end.
    Wall({-9, 0, 0}, {1, 2, 12});
    // The walls' inner faces are at x -8.5 and -7.5, which leaves a passage 1 wide from z -6 to 6.
    Wall({-7, 0, 0}, {1, 2, 12});
    graph->Rescan();
    frameSeconds = 1.0 / 15;
    // Eight walkers come one after another, and those who have arrived stay standing, so each
    // later one has to get past them to a place 0.5 further on.
    for (float place = 0; place < 4; place += 0.5f) {
        WalkAgent& walker = Walker({-8, 0, -8}, {-8, 0, place});
        ASSERT_TRUE(Arrives(walker));
        EXPECT_THAT(walker.Position(), IsAt(-8, 0, place));
    }
}

TEST_F(PathAgentTest, ACarDrivesSmoothlyAroundOneThatBlocksItsLane) {
    // Its destination is its own position, so it stays in the lane, beside the stretch where the
    // lay-by runs.
    LaneAgent& parked = Car({0, 0, 20}, {0, 0, 20});
    LaneAgent& car = Car({0, 0, -25}, {0, 0, 50.3f});
    Wait(2);
    // The layer changes when the other car is already driving, so that car has to find a new way
    // on the move.
    parked.GetObject().SetLayer(Parked);
    graph->UpdateWithin(parked.Get<Collider>().Bounds());

    Vec3 last = car.Position();
    float lastSpeed = Length(car.Velocity());
    EXPECT_TRUE(Arrives(car, [&] {
        const Vec3 step = car.Position() - std::exchange(last, car.Position());
        // At 60 frames a second, a top speed of 7 allows about 0.117 a frame.
        ASSERT_LT(Length(step), 7.01f / 60);
        // Movement along the car's own right is sideways slip; a car that turns as it drives has
        // next to none.
        ASSERT_LT(std::abs(dot(step, car.GetObject().Right())), 0.005f);
        const float speed = Length(car.Velocity());
        ASSERT_LT(std::abs(speed - std::exchange(lastSpeed, speed)), 1);
    }));
    EXPECT_THAT(car.Position(), IsAt(0, 0, 50.3f));
}

TEST_F(PathAgentTest, CarsThatMergeNeverTouchHoweverTheyAreTimed) {
    frameSeconds = 1.0 / 15;
    // The side car has 12 to go to the junction at the origin. The main car's distance runs from
    // 20 down to 8.5, so it comes there before, together with and after the other.
    for (float start = -20; start < -8; start += 0.5f) {
        LaneAgent& main = Car({0, 0, start}, {0, 0, 80});
        LaneAgent& side = Car({-12, 0, 0}, {0, 0, 80}, 90);
        const auto bothAreThrough = [&] {
            const auto& [first, second] =
                std::pair{main.Get<Collider>().WorldVolume(), side.Get<Collider>().WorldVolume()};
            // The gap is negative when volumes overlap, so above 0 means that the cars are apart.
            EXPECT_GT(GapBetween(first, second).distance, 0) << start;
            return std::min(main.Position().z, side.Position().z) > 20;
        };
        ASSERT_TRUE(Eventually(bothAreThrough, 10)) << start;
        main.GetObject().Destroy();
        side.GetObject().Destroy();
        Frame();
    }
}

TEST_F(PathAgentTest, AWalkerAndACarCrossWithoutMeeting) {
    // The walker crosses the lane at z -10, and the different starts shift the moment at which it
    // meets the car's way.
    for (float start = -7; start < -1; start += 0.5f) {
        LaneAgent& car = Car({0, 0, -25}, {0, 0, 4});
        WalkAgent& walker = Walker({start, 0, -10}, {4, 0, -10});
        EXPECT_TRUE(Arrives(walker, [&] {
            // Half of the car's 1.9 by 4 box. The footprint is not turned, which fits because this
            // car drives straight along Z.
            ASSERT_GT(
                (Footprint{OnGround(car.Position()), {0.95f, 2}}.DistanceTo(OnGround(walker.Position()))),
                0.2f);
        }));
        EXPECT_TRUE(Arrives(car));
        car.GetObject().Destroy();
        walker.GetObject().Destroy();
        Frame();
    }
}

} // namespace
