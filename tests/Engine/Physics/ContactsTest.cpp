/*
 * Moves zones and people about, one physics step at a time, and compares the contact messages that
 * their objects receive. Each watched object carries a Witness, and all of them write into one
 * list that the fixture owns, so the order between objects is recorded as well. NextStep runs a
 * frame and hands over the lines gathered since it was last called. Zones are bodiless triggers
 * and people are kinematic bodies.
 */
#include "Engine/Physics/PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

/// Writes down "own name, what happened, other's tag".
class Witness : public Component {
public:
    explicit Witness(Lines& lines) : _lines(lines) {}

    // Counted and not written down, since a stay comes in every step of a contact and would fill
    // the list.
    int stays = 0;
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so the line is there even if the hook switches the other
        // object off.
        Note("enter", other);
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("bump", collision.other); }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

    void Note(const char* what, const Collider& other) {
        _lines.push_back(fmt::format("{} {} {}", GetObject().Tag(), what, other.GetObject().Tag()));
    }

    // Belongs to the fixture and is shared by its witnesses.
    Lines& _lines;
};

class ContactsTest : public PhysicsTest {
protected:
    // One frame then makes one physics step, so counts of frames are counts of steps.
    ContactsTest() { frameSeconds = Clock::FixedDelta; }

    // Takes any component of the object, so that the results of Box and Kinematic both fit.
    SceneObject& Watched(const char* tag, const Component& part) {
        part.GetObject().SetTag(tag).Add<Witness>(_lines);
        return part.GetObject();
    }
    SceneObject& Zone(const char* tag, Vec3 position = {}) {
        // Reaches 1 from its centre. A person's capsule has a radius of 0.4, so the two touch up
        // to a distance of 1.4 along an axis.
        return Watched(tag, Box(position, {2, 2, 2}).SetTrigger(true));
    }
    SceneObject& Person(const char* tag, Vec3 position = {}) {
        return Watched(tag, Kinematic(Figure(position)));
    }

    Lines NextStep() {
        Frame();
        return std::exchange(_lines, {});
    }

private:
    Lines _lines;
};

} // namespace

TEST_F(ContactsTest, BothSidesHearOfEnterStayAtRestAndExit) {
    SceneObject& zone = Zone("zone");
    // Off the corner: the bounds overlap, and the volumes do not.
    SceneObject& person = Person("ann", {1.35f, 0, 1.35f});
    // The person is 0.35 off the corner both ways, about 0.495 in all, which is more than the
    // radius of 0.4.
    EXPECT_THAT(NextStep(), IsEmpty());

    person.SetPosition({1.35f, 0, 0});
    EXPECT_THAT(NextStep(), ElementsAre("zone enter ann", "ann enter zone"));
    // The step of the enter already counted one stay, so 49 more make 50. Nobody moves meanwhile:
    // contacts at rest go on being reported.
    Frame(49);
    EXPECT_EQ(zone.Get<Witness>().stays, 50);
    EXPECT_EQ(person.Get<Witness>().stays, 50);

    person.SetPosition({1.45f, 0, 0});
    EXPECT_THAT(NextStep(), ElementsAre("zone exit ann", "ann exit zone"));
    // The step that brings the exit brings no stay.
    EXPECT_EQ(zone.Get<Witness>().stays, 50);
}

TEST_F(ContactsTest, ExitFollowsWhateverTakesOneSideAway) {
    constexpr Layer Ghosts{8, "Ghosts"};
    Physics::SetLayersMeet(Ghosts, Layers::Default, false);
    const std::pair<const char*, std::function<void(SceneObject&)>> ways[] = {
        {"deactivated", [](SceneObject& person) { person.SetActive(false); }},
        {"destroyed", [](SceneObject& person) { person.Destroy(); }},
        {"collider off", [](SceneObject& person) { person.Get<Collider>().SetEnabled(false); }},
        {"body off", [](SceneObject& person) { person.Get<RigidBody>().SetEnabled(false); }},
        {"another layer", [&](SceneObject& person) { person.SetLayer(Ghosts); }},
    };
    Zone("zone");
    for (const auto& [way, takeAway] : ways) {
        SceneObject& person = Person("ann");
        NextStep();
        takeAway(person);
        // This frame's lines stay in the list, so the next call returns those of two steps; an
        // exit that came twice would be found here.
        Frame();
        EXPECT_THAT(NextStep(), testing::Contains("zone exit ann").Times(1)) << way;
    }
}

TEST_F(ContactsTest, ATriggerThatAppearsFindsWhoStandsThereButNoBodilessNeighbours) {
    Person("ann");
    Watched("wall", Box({}, {1, 1, 1}));
    SceneObject& zone = Zone("zone").SetActive(false);
    // Overlaps the zone by 0.1 but has no body, like the wall. Of the three that the zone touches,
    // ann alone has one.
    Zone("far", {0, 0, -1.9f});
    EXPECT_THAT(NextStep(), IsEmpty());

    zone.SetActive(true);
    EXPECT_THAT(NextStep(), ElementsAre("ann enter zone", "zone enter ann"));
}

TEST_F(ContactsTest, ACarriedColliderBelongsToItsCarrier) {
    SceneObject& person = Person("ann", {9, 0, 0});
    SceneObject& item = Zone("item", {9, 0, 0});
    Zone("zone");
    NextStep();

    // Once under the person, the item counts as part of that body, so the contact between the two
    // ends although they still overlap.
    item.SetParent(person.AddChild("Hand"));
    EXPECT_THAT(NextStep(), ElementsAre("ann exit item", "item exit ann"));
    // The person's own capsule ends at x 1.5, short of the zone's side at 1; the item reaches 0.9.
    // It has no body itself and enters by its carrier's.
    person.SetPosition({1.9f, 0, 0});
    EXPECT_THAT(NextStep(), ElementsAre("item enter zone", "zone enter item"));
}

TEST_F(ContactsTest, ExitsComeFirstAndTheOrderIsThatOfMaking) {
    SceneObject &ann = Person("ann", {9, 0, 0}), &bob = Person("bob", {9, 0, 0}), &cy = Person("cy");
    Zone("zone");
    NextStep();

    // Moved in the reverse of the order in which they were made, to show that the order of moving
    // does not matter.
    cy.SetPosition({9, 0, 0});
    bob.SetPosition({});
    ann.SetPosition({});
    EXPECT_THAT(NextStep(), ElementsAre("cy exit zone", "zone exit cy", "ann enter zone", "zone enter ann",
                                        "bob enter zone", "zone enter bob"));
}

TEST_F(ContactsTest, WhoIsSwitchedOffBeforeHearingOfEnterHearsOfNoExit) {
    // The trap is told first and switches ann off, so neither ann nor the second zone hears of an
    // enter. In the next step the trap alone hears of the exit.
    Zone("trap").Get<Witness>().onEnter = [](Collider& other) { other.GetObject().SetActive(false); };
    Zone("zone");
    Person("ann");
    EXPECT_THAT(NextStep(), ElementsAre("trap enter ann"));
    EXPECT_THAT(NextStep(), ElementsAre("trap exit ann"));
}

TEST_F(ContactsTest, ASceneLoadLeavesNoContactsBehind) {
    Zone("zone");
    Person("ann");
    NextStep();
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    // The load drops the contacts silently, without exits.
    EXPECT_THAT(NextStep(), IsEmpty());
    EXPECT_THAT(Physics::AllColliders(), IsEmpty());
}

TEST_F(ContactsTest, AFallingBodyBumpsTheFloorOnce) {
    // The floor's top is at y 0. The bystander stands on it all the time, and a kinematic body on
    // a bodiless floor makes no bump.
    Watched("floor", Box({0, -1, 0}, {9, 2, 9}));
    Person("bystander", {3, 0, 0});
    RigidBody& faller = Figure({0, 30, 0});
    faller.constraints = Constraints::FreezeRotation;
    faller.GetObject().SetTag("ann");
    // A fall from 30 takes about 2.5 seconds, so the list also covers the time at rest, in which
    // no second bump may come.
    Wait(4);
    EXPECT_THAT(NextStep(), ElementsAre("floor bump ann"));

    faller.Teleport({0, 1, 0});
    EXPECT_THAT(NextStep(), ElementsAre("floor part ann"));
}

TEST_F(ContactsTest, BoundsAndCastsAreRightAtOnce) {
    Collider &far = Box({0, 0, 50}, {2, 2, 2}), &near = Box({0, 0, 3}, {4, 1, 1}),
             &hidden = Box({0, 0, 2}, {1, 1, 1});
    Frame();
    // No frame runs between these changes and the queries, which must see them nevertheless.
    far.GetObject().SetPosition({1.5f, 0, 6});
    hidden.GetObject().SetLayer(Layers::IgnoreRaycast);

    const auto hits = Physics::SphereCastAll({}, 1, Axis::Forward, 5);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    // The box's face is at z 2.5 and the sphere's front starts at z 1.
    EXPECT_NEAR(hits[0].distance, 1.5, 0.01);
    EXPECT_EQ(hits[1].collider, &far);
    // The layer hides a collider from casts but not from this query.
    EXPECT_THAT(Physics::Overlapping(Volume::Sphere({0, 0, 1}, 1)), ElementsAre(&hidden));

    // The box becomes 8 wide and flat. The ray at x 3.9 hits it just inside its new half width of
    // 4.
    near.GetObject().SetLocalScale({2, 2, 0});
    EXPECT_NEAR(Physics::Raycast({3.9f, 0, 0}, Axis::Forward, 9).value().distance, 3, 0.01);
    near.SetEnabled(false);
    near.GetObject().SetEuler({0, 90, 0});
    // A collider that is switched off still has bounds that follow its object, though rays pass it
    // by.
    EXPECT_THAT(near.Bounds().Size(), IsAt(0, 2, 8));
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 9));
}
