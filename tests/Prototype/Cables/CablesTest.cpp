/*
 * Plugs hoses into sockets and checks what may connect, what a connection releases, when a cable
 * breaks and how its points are edited. The helpers build sockets and hoses under the scene's
 * root; a plug is the connector at the end of a new hose, so two plugs belong to different cables.
 * Tests on Connector come first, then those on PhysicCable, and the last one goes through
 * PhysicCableCon, which learns from the Holder what is aimed at.
 */
#include "Content/Templates/PrototypePieces.h"
#include "Engine/Physics/FixedJoint.h"
#include "Engine/Physics/SpringJoint.h"
#include "Prototype/Cables/PhysicCableCon.h"
#include "Support/EngineTest.h"

using namespace Prototype::Cables;
using namespace Prototype::Interactions;
using namespace Content::Templates;

namespace {

// Lets a test choose what is aimed at by setting aim, which starts out empty.
struct Holder : IObjectHolder {
    Ref<Interactable> aim;

    Ref<Interactable> SelectedObject() const override { return aim; }
};

class CablesTest : public EngineTest {
protected:
    static Connector& Socket(Vec3 position, CableColor color = CableColor::Red) {
        return AddSocket(Scenes::Root(), position, 0, color);
    }

    /// From the origin along Z. It has not started yet.
    static PhysicCable& Hose(int points = 3) {
        PhysicCable* hose = nullptr;
        Scenes::Build([&] { hose = &AddHose(Scenes::Root(), {}, 0, points, CableColor::Red); });
        return *hose;
    }

    static Connector& Plug() { return Hose().end->Get<Connector>(); }

    static int SpringCount(const PhysicCable& cable) {
        return int(std::ranges::count_if(cable.GetObject().FindAllInChildren<SpringJoint>(),
                                         [](const Joint* joint) { return bool(joint->ConnectedBody()); }));
    }
};

} // namespace

TEST_F(CablesTest, OnlyFreeConnectorsOfOppositeTypeAndFittingColourFit) {
    Connector &plug = Plug(), &red = Socket({}), &blue = Socket({}, CableColor::Blue);
    EXPECT_TRUE(plug.CanConnect(red));
    EXPECT_FALSE(plug.CanConnect(Plug()));
    EXPECT_FALSE(plug.CanConnect(blue));
    blue.allowConnectDifrentCollor = true;
    EXPECT_TRUE(plug.CanConnect(blue));
    red.Connect(Plug());
    EXPECT_FALSE(plug.CanConnect(red));
}

TEST_F(CablesTest, ConnectingReleasesTheOldPartnersOfBothSides) {
    Connector &a = Socket({1, 0, 0}), &b = Socket({2, 0, 0}), &first = Plug(), &second = Plug();
    a.Connect(first);
    b.Connect(second);
    EXPECT_FALSE(first.Get<Collider>().IsEnabled());

    // Both sides are taken, so this has to end a's link to first and b's link to second as well as
    // make the new one.
    a.Connect(second);
    EXPECT_TRUE(a.ConnectedTo == &second && second.ConnectedTo == &a);
    EXPECT_THAT(second.ConnectionPosition(), IsAt(1, 0, 0));
    EXPECT_FALSE(b.IsConnected() || first.IsConnected() || b.Get<FixedJoint>().ConnectedBody());
    EXPECT_FALSE(first.Rigidbody().isKinematic);
    EXPECT_TRUE(first.Get<Collider>().IsEnabled());

    second.SetEnabled(false);
    EXPECT_FALSE(a.IsConnected() || second.Rigidbody().isKinematic);
    a.Connect(nullptr);
    EXPECT_TRUE(log.Has("Attempt to connect null"));
}

TEST_F(CablesTest, OnlyAWrongColourSparksAndOnlyWhileConnected) {
    Connector &right = Socket({}), &wrong = Socket({}, CableColor::Blue);
    right.Connect(Plug());
    // Connect does not refuse the mismatched colour; CanConnect is what tells whether a pair fits.
    wrong.Connect(Plug());
    const auto sparks = [&](const Connector& socket) {
        // Polls for up to a second, so a spark that comes and goes is still noticed.
        return Eventually([&] { return socket.sparksParticle->IsPlaying(); }, 1);
    };
    Wait(3);
    EXPECT_FALSE(sparks(right));
    EXPECT_TRUE(sparks(wrong));
    wrong.Disconnect();
    EXPECT_FALSE(sparks(wrong));
}

TEST_F(CablesTest, ACableBreaksAfterASecondOfUnbrokenOverstretch) {
    PhysicCable& cable = Hose();
    Connector& socket = Socket({0, 0, 4.3f});
    socket.Connect(cable.end->Get<Connector>());
    // Held in a straight line, so that the length is the distance of the ends.
    for (int i = 0; i < 3; ++i)
        cable.GetPoint(i)->Get<RigidBody>().isKinematic = true;
    const auto hold = [&](float length, double seconds) {
        cable.end->SetPosition({0, 0, length});
        Wait(seconds);
        return socket.IsConnected();
    };
    EXPECT_TRUE(hold(3.75f, 2));
    EXPECT_TRUE(hold(3.85f, 0.9));
    // One frame below the limit starts the count anew. The two stretches of 0.9 s come to 1.8 s
    // without a break, while 0.9 + 0.2 = 1.1 s in one stretch is too long.
    EXPECT_TRUE(hold(3.75f, frameSeconds));
    EXPECT_TRUE(hold(3.85f, 0.9));
    EXPECT_FALSE(hold(3.85f, 0.2));
}

TEST_F(CablesTest, EditingKeepsOneSpringToEachLink) {
    PhysicCable& cable = Hose(2);
    cable.AddPoint();
    // Three points stand between two ends, which makes 3 + 1 = 4 links.
    EXPECT_EQ(SpringCount(cable), 4);
    EXPECT_EQ(cable.GetPoint(2)->Name(), "Part_2_Point");
    // Fits links of 0.3 with the connector in the middle of its link: 3.5 * 0.3 = 1.05 for the
    // fourth.
    EXPECT_THAT(cable.GetConnector(3)->Position(), IsAt(0, 0, 1.05f));

    // Goes from 3 points to 2 and then 1; the third call is refused with a message and removes
    // nothing.
    for (int i = 0; i < 3; ++i)
        cable.RemovePoint();
    EXPECT_EQ(log.Count("Cable can't be shorter then 1"), 1);
    EXPECT_EQ(SpringCount(cable), 2);
    EXPECT_FALSE(cable.GetPoint(1) || cable.GetConnector(2));
    EXPECT_THAT(cable.end->Position(), IsAt(0, 0, 0.6f));

    // The number takes effect with UpdatePoints, which here grows the cable from 1 point to 4.
    cable.numberOfPoints = 4;
    cable.UpdatePoints();
    EXPECT_EQ(SpringCount(cable), 5);
    cable.GetPoint(2)->Destroy();
    Frame();
    EXPECT_TRUE(log.Has("Dont found point number 2"));
    EXPECT_EQ(cable.Points().size(), 5u);
}

TEST_F(CablesTest, AnEndUnplugsWhenLiftedAndIsDroppedIntoOrBesideWhatIsAimedAt) {
    Connector &plug = Plug(), &red = Socket({1, 0, 0}), &blue = Socket({2, 0, 0}, CableColor::Blue);
    auto& end = plug.Get<PhysicCableCon>();
    auto& holder = Spawn<Holder>();
    const Layer own = plug.GetObject().GetLayer(), held{9, "Held"};

    end.PickUp(holder, held);
    // The aim is set after PickUp, so Drop must ask the holder at the moment of dropping.
    holder.aim = red.GetObject().Add<Interactable>();
    end.Drop();
    EXPECT_TRUE(red.ConnectedTo == &plug);

    end.PickUp(holder, held);
    EXPECT_FALSE(red.IsConnected() || plug.Rigidbody().useGravity);
    EXPECT_EQ(plug.GetObject().GetLayer(), held);
    holder.aim = blue.GetObject().Add<Interactable>();
    end.Drop();
    EXPECT_FALSE(plug.IsConnected());
    // Blue does not fit, so the plug is laid beside the socket, 0.2 away along Z, and not into it.
    EXPECT_THAT(plug.ConnectionPosition(), IsAt(2, 0, -0.2f));
    EXPECT_EQ(plug.GetObject().GetLayer(), own);
}
