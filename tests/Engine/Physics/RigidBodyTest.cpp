/*
 * Lets walkers, cars and loose bodies run into things and checks where they end up. The tests of
 * walkers and cars, and one of a loose ball, run at four frame rates, because a Mover sets
 * positions once a frame and its steps grow as the rate falls. EachFrameOf checks during the
 * motion, and ExpectStill checks that it has ended. The tests on the plain PhysicsTest run once
 * and deal with layers, joints and repeatability.
 */
#include "Engine/Physics/FixedJoint.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/PhysicsTest.h"
#include "Engine/Physics/SpringJoint.h"

namespace {

/// Moves its object by position in every frame.
struct Mover : Component {
    Vec3 speed{0};

    // Sets the position outright and not a velocity, so a step may end inside a wall and physics
    // has to put that right.
    void Update() override { GetObject().SetPosition(Position() + speed * Clock::Delta()); }
};

/// Runs at each of the frame rates that the game must bear.
class RigidBodyTest : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    RigidBodyTest() {
        frameSeconds = 1.0 / GetParam();
        Ground();
    }

    static RigidBody& Walker(Vec3 position, Vec3 speed) {
        RigidBody& body = Figure(position);
        body.constraints = Constraints::FreezeRotation;
        body.GetObject().Add<Mover>().speed = speed;
        return body;
    }

    static RigidBody& Car(Vec3 position, Vec3 speed) {
        SceneObject& car = Box(position, {1.9f, 1.4f, 4}).GetObject();
        car.Add<Mover>().speed = speed;
        return Kinematic(car.Add<RigidBody>());
    }

    // Counts frames by the rate: one second is 10 frames at 10 a second and 120 at 120. It ends at
    // the first failure, so that one fault does not report itself in all the frames after it.
    void EachFrameOf(double seconds, const std::function<void()>& check) {
        for (int i = 0; i < seconds * GetParam() && !HasFailure(); ++i) {
            Frame();
            check();
        }
    }

    // Its Mover may still be pushing; the body must not tremble by a millimetre in a whole second.
    void ExpectStill(const RigidBody& body) {
        const Vec3 rest = body.Position();
        EachFrameOf(1, [&] { EXPECT_LT(Distance(body.Position(), rest), 1e-3); });
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RigidBodyTest, testing::Values(10, 15, 60, 120));

TEST_P(RigidBodyTest, AWalkerSlidesEvenlyAlongAThinWallOfManyPieces) {
    // Pieces 2 wide and 2 apart, so the wall runs unbroken from x -1 to 23 and has a joint at
    // every odd x between.
    for (int i = 0; i < 12; ++i)
        Box({float(i) * 2, 1, 1}, {2, 2, 0.05f});
    const RigidBody& walker = Walker({}, {7, 0, 7});
    Wait(0.3);
    Vec3 before = walker.Position();
    EachFrameOf(2, [&] {
        // The wall takes nothing from the speed along it, and no joint may catch the walker.
        EXPECT_NEAR(walker.Position().x - before.x, 7 * frameSeconds, 0.002);
        // The wall's face is at 1 - 0.025 and the radius is 0.4, which leaves 0.575.
        EXPECT_THAT(walker.Position(), IsAt(walker.Position().x, 0, 0.575f));
        before = walker.Position();
    });
}

TEST_P(RigidBodyTest, AWalkerThatGrazesACornerSlidesRoundItWithoutStopping) {
    Box({0, 1, 3}, {2, 2, 2});
    // How much of the body's width meets the box's end.
    for (const float overlap : {0.05f, 0.2f, 0.3f}) {
        // The box ends at x 1, so a body of radius 0.4 clears it at 1.4; less than that makes it
        // graze.
        RigidBody& walker = Walker({1.4f - overlap, 0, 0}, {0, 0, 3});
        Wait(3);
        // Three seconds at speed 3 make 9, so the corner may cost no more than 0.5 of the way.
        EXPECT_GT(walker.Position().z, 8.5f) << overlap;
        EXPECT_NEAR(walker.Position().x, 1.4f, 0.01f) << overlap;
        walker.GetObject().Destroy();
        Wait(0.1);
    }
}

TEST_P(RigidBodyTest, AWalkerThatWalksStraightAtAnUprightEdgeSlipsRoundItButStopsAtAFace) {
    Box({0, 1, 3}, {2, 2, 2});
    // A car that stands still is walked round as a wall is, though it moves of itself.
    Car({20, 0.7f, 4}, {});
    // South-west edges. Degrees from north: from straight across an edge and from either side of that.
    for (const Vec3& edge : {Vec3(-1, 0, 2), Vec3(19.05f, 0, 2)})
        for (const float angle : {45.f, 40.f, 50.f}) {
            const Vec3 heading{std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle))};
            // Starts 2 before the edge and aims right at it.
            RigidBody& walker = Walker(edge - 2.f * heading, 3.f * heading);
            Wait(2);
            // A walker held up at the edge would stand within its own radius of it; this far off,
            // it has come past.
            EXPECT_GT(Distance(Flat(walker.Position()), edge), 2.5f) << edge.x << " " << angle;
            walker.GetObject().Destroy();
            Wait(0.1);
        }
    // The body spans x -0.1 to 0.7, wholly within the face, so here it must stop and not drift
    // aside.
    const RigidBody& walker = Walker({0.3f, 0, 0}, {0, 0, 3});
    Wait(1);
    ExpectStill(walker);
    EXPECT_NEAR(walker.Position().x, 0.3f, 0.01f);
}

TEST_P(RigidBodyTest, AWalkerPressingOnAFaceThatEndsWithinItsWidthSlipsRoundTheEndUnlessTheWallGoesOn) {
    // The end of a wall beside a doorway, and a wall of two pieces that meet.
    Box({0, 1, 3}, {2, 2, 2});
    // The pieces meet at x 21.
    for (const float x : {20.f, 22.f})
        Box({x, 1, 3}, {2, 2, 2});
    // The walker's body is 0.4 wide to either side; the first face ends at x 1.
    for (const float x : {0.7f, 0.9f}) {
        RigidBody& walker = Walker({x, 0, 0}, {0, 0, 3});
        Wait(3);
        EXPECT_GT(walker.Position().z, 6) << x;
        walker.GetObject().Destroy();
        Wait(0.1);
    }
    // The body reaches 21.2, across the joint, just as it reached past the end at 1 before. Here
    // the second piece goes on, so it must stop.
    const RigidBody& walker = Walker({20.8f, 0, 0}, {0, 0, 3});
    Wait(1);
    ExpectStill(walker);
    EXPECT_NEAR(walker.Position().x, 20.8f, 0.01f);
}

TEST_P(RigidBodyTest, AWalkerComesToRestInCornersAndNarrowGapsAndAtACar) {
    for (const float side : {-1, 1}) {
        // Two walls turned against each other make a corner, the next two a gap that narrows, and
        // the last two an opening of 0.7 for a body 0.8 wide.
        Box({side * 2, 1, 2}, {6, 2, 0.1f}).GetObject().SetEuler({0, side * 45, 0});
        Box({20 + side, 1, 4}, {0.1f, 2, 12}).GetObject().SetEuler({0, side * -12, 0});
        Box({40 + side * 1.35f, 1, 3}, {2, 2, 0.1f});
    }
    Car({60, 0.7f, 5}, {});
    for (const float x : {0.3f, 20.3f, 40.1f, 60.f}) {
        // At 10 frames a second this is a step of 1, ten times the thickness of these walls.
        const RigidBody& walker = Walker({x, 0, 0}, {0, 0, 10});
        Wait(2);
        ExpectStill(walker);
        // Unhindered, the walker would be at z 20 by now. The height below shows that it was not
        // squeezed upwards either.
        EXPECT_LT(walker.Position().z, 7) << x;
        EXPECT_NEAR(walker.Position().y, 0, 0.01) << x;
    }
}

TEST_P(RigidBodyTest, AWalkerTakesKerbsAndStandsOnTheirEdge) {
    // The kerb runs from z 2 to 6; at speed 4 the walker is on its middle after one second and
    // past it after 2.5.
    Box({0, 0.06f, 4}, {4, 0.12f, 4});
    RigidBody& walker = Walker({}, {0, 0, 4});
    Wait(1);
    EXPECT_NEAR(walker.Position().y, 0.12, 0.005);
    Wait(1.5);
    EXPECT_NEAR(walker.Position().y, 0, 0.005);

    walker.Get<Mover>().speed = {};
    // Dropped with its middle 0.2 before the kerb's edge, so the round foot meets the edge itself.
    walker.Teleport({0, 0.5f, 1.8f});
    Wait(1);
    ExpectStill(walker);
}

TEST_P(RigidBodyTest, ACarShovesAWalkerButNeverThroughAWall) {
    Box({0, 1, 3}, {20, 2, 0.05f});
    const RigidBody& walker = Walker({}, {});
    Car({0, 0.7f, -4}, {0, 0, 4});
    Wait(0.8);
    // The car's front starts at z -2 and is at 1.2 after 0.8 seconds; the walker's radius before
    // it makes 1.6.
    EXPECT_GT(walker.Position().z, 1.4);
    // The car is kinematic and drives on through the wall. The walker's middle can get to 2.975 -
    // 0.4 = 2.575.
    EachFrameOf(2, [&] { EXPECT_LT(walker.Position().z, 2.58); });
}

TEST_P(RigidBodyTest, ACarNeverShovesAWalkerThroughAFrozenBody) {
    // The same wall as a body that is neither kinematic nor able to move, which must hold just as
    // firmly.
    Box({0, 1, 3}, {20, 2, 0.05f}).GetObject().Add<RigidBody>().constraints = Constraints::FreezeAll;
    const RigidBody& walker = Walker({}, {});
    Car({0, 0.7f, -4}, {0, 0, 4});
    EachFrameOf(2.8, [&] { EXPECT_LT(walker.Position().z, 2.58); });
}

TEST_P(RigidBodyTest, AWalkerPutFarAwayArrivesWhateverLiesBetween) {
    Box({0, 1, 3}, {20, 2, 1});
    const RigidBody& walker = Walker({}, {});
    Frame();
    // A leap of 6 in one frame is a placement and not a walk, so the wall between must not stop
    // it.
    walker.GetObject().SetPosition({0, 0, 6});
    Frame(2);
    EXPECT_THAT(walker.Position(), IsAt(0, 0, 6));
}

TEST_P(RigidBodyTest, AKnockedWalkerTipsOverStaysOnItsSideOfAWallAndGetsUp) {
    Box({0, 1, 4}, {20, 2, 0.1f});
    RigidBody& walker = Walker({}, {});
    Frame();
    // With its rotation free, the impulse can topple the walker.
    walker.constraints = Constraints::None;
    walker.AddImpulse({0, 0, 4});
    Wait(1);
    // Below 0.5, the body leans more than 60 degrees from upright.
    EXPECT_LT(walker.GetObject().Up().y, 0.5);

    walker.constraints = Constraints::FreezeRotation;
    walker.Get<Mover>().speed = {0, 0, 3};
    EachFrameOf(3, [&] {
        // Turned upright by 360 degrees a second while it walks at the wall, so even a body lying
        // flat needs a quarter of a second.
        walker.GetObject().SetRotation(
            RotateTowards(walker.Rotation(), NoRotation, 360 * float(frameSeconds)));
    });
    // The wall's face is at 3.95, less the radius of 0.4.
    EXPECT_THAT(walker.Position(), IsAt(walker.Position().x, 0, 3.55f));
}

TEST_P(RigidBodyTest, ALooseBodyIsShownMovingEvenly) {
    RigidBody& ball = Ball({0, 5, 0});
    ball.useGravity = false;
    ball.velocity = {3, 0, 0};
    Wait(0.1);
    float before = ball.Position().x;
    EachFrameOf(1, [&] {
        // The distance per frame must be even at all the rates, without frames that stand still or
        // catch up.
        EXPECT_NEAR(ball.Position().x - std::exchange(before, ball.Position().x), 3 * frameSeconds, 1e-3);
    });
}

TEST_F(PhysicsTest, LooseBodiesRestOnWhatTheirLayerMeets) {
    constexpr Layer Ghosts{8, "Ghosts"};
    Physics::SetLayersMeet(Ghosts, Layers::Default, false);
    Ground();
    const RigidBody &ball = Ball({0, 2, 0}), &ghost = Ball({3, 2, 0});
    // The ghost's layer does not meet the ground's, so it falls through while the other ball rests
    // at its radius.
    ghost.GetObject().SetLayer(Ghosts);
    Wait(3);
    EXPECT_NEAR(ball.Position().y, 0.1, 0.01);
    EXPECT_LT(ghost.Position().y, -10);
}

TEST_F(PhysicsTest, AStiffSpringOnALightBodySettlesWhereItCarriesTheWeight) {
    RigidBody &hook = Kinematic(Ball({0, 5, 0})), &weight = Ball({0, 3, 0});
    // So light a body on a spring of 200 swings about ten times a second, which is hard on a
    // solver with coarse steps.
    weight.mass = 0.05f;
    auto& joint = weight.GetObject().Add<SpringJoint>();
    joint.spring = 200;
    // Equal limits hold the weight at this distance, against both pull and push.
    joint.minDistance = joint.maxDistance = 1;
    joint.Connect(hook);
    Wait(3);
    // The weight stretches the spring by mass times gravity over stiffness, about 0.0025.
    EXPECT_THAT(weight.Position(), IsAt(0, 4 - 0.05f * 9.81f / 200, 0));
}

TEST_F(PhysicsTest, AFixedJointHoldsUntilItIsLetGo) {
    RigidBody &hook = Kinematic(Ball({0, 5, 0})), &plug = Ball({0.15f, 5, 0});
    Joint::Spare<FixedJoint>(hook.GetObject()).Connect(plug);
    // Turned in one go; the plug has to swing round to the place that it had in the hook's own
    // space.
    hook.GetObject().SetEuler({0, 60, 0});
    Wait(2);
    EXPECT_LT(Distance(plug.Position(), hook.GetObject().ToWorld({0.15f, 0, 0})), 0.01);
    EXPECT_LT(AngleBetween(plug.Rotation(), hook.Rotation()), 2);

    hook.Get<FixedJoint>().Connect(nullptr);
    Wait(1);
    // The free fall of one second is about 4.9, and there is no ground here.
    EXPECT_LT(plug.Position().y, 1);
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayInEveryRun) {
    const auto run = [&] {
        // Clears what the run before has left, so that both start alike.
        Restart();
        Ground();
        std::vector<RigidBody*> heap;
        // Figures 1.8 tall at intervals of 2 do not overlap at first; the uneven offsets make the
        // heap collapse.
        for (int i = 0; i < 12; ++i)
            heap.push_back(&Figure({0.1f * float(i % 3), 2 * float(i), 0.07f * float(i % 5)}));
        Wait(4);
        std::vector<Vec3> places;
        for (const RigidBody* body : heap)
            places.push_back(body->Position());
        return places;
    };
    // Compared exactly, so the least difference in the order of the calculations would show.
    EXPECT_EQ(run(), run());
}
