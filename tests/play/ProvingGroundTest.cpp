/*
 * Builds a small scene in code, with a car on lanes, walkers, a steered figure that drags a hose,
 * a wall, a trigger and a text panel, and runs it twice by the same script. The two runs must
 * leave every object in exactly the same place, which shows that the simulation repeats itself for
 * one seed. The figure, car and walkers are then compared with the places that the builders were
 * given, and a screenshot checks the drawing.
 */
#include "Content/Models/CarModel.h"
#include "Content/Models/Figure.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Paving.h"
#include "Content/Models/Placing.h"
#include "Content/Scenes/Lanes.h"
#include "Content/Screens/PopUp.h"
#include "Content/Screens/StickScreen.h"
#include "Content/Templates/Rooms.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/TubeRenderer.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rope/RopeSolver.h"
#include "Engine/Rope/RopeUpdater.h"
#include "Support/StoryTest.h"

// All of the engine's facilities in one small scene, with none of the game's rules.
namespace {

using namespace Content;
// These values are shared by the builders and the checks, so moving the wall or the bay moves the
// expectation too.
constexpr auto Country = Models::Setting::Country;
constexpr float WallZ = 2;
const Vec3 Bay{0, 0, -5};

// Places lie side by side at z = 5: index 0 is at x = -4 and index 3 at x = -1.
Vec3 QueuePlace(int index) {
    return {float(index) - 4, 0, 5};
}

class Steered : public Component {
public:
    Ref<Stick> stick;

private:
    void Update() override {
        // Sets the position directly at 3 units per second at full push and leaves it to the
        // physics to keep the figure out of the wall.
        const Vec2 push = stick->Direction();
        GetObject().SetPosition(Position() + Vec3(push.x, 0, push.y) * (3 * Clock::Delta()));
    }
};

class Tripwire : public Component {
public:
    std::string heard;

private:
    void OnTriggerEnter(Collider&) override { heard += "enter "; }
    // Stay is reported again and again while the figure is inside, so repeats are folded into one
    // word.
    void OnTriggerStay(Collider&) override { heard += heard.ends_with("stay ") ? "" : "stay "; }
    void OnTriggerExit(Collider&) override { heard += "exit"; }
};

void AddGround(SceneObject& root) {
    using namespace Models::Paving;
    // The box is 2 high and centred at -1, which puts its top at y = 0, where everything stands.
    root.AddChild("Ground").Add<Collider>().SetBox({60, 2, 60}, {0, -1, 0});
    const Shape ground{Tarmac(Rect{-6, -7.5f, 12, 15}, 2), BayOutline({Bay.x, Bay.z}, Models::Marking),
                       Slab({-30, -30, 60, 60}, 0, Models::Ground(Country), Level::Land)};
    Models::AddFlatModel(root, ground.ToMesh());
    Templates::AddWall(root, {-5, WallZ}, {4, WallZ}, Models::WallKind::Side, Country);
    // Lies half a unit before the wall, right on the line along which the figure slides, so the
    // figure has to pass through it.
    Templates::AddTrigger(root.AddChild("Tripwire", {0, 0, 1.5f}), {1, 1}).Add<Tripwire>();
    root.AddChild("Camera", {0, 23, -19}, {50, 0, 0}).Add<Camera>().lens.fieldOfView = 47;
}

void AddTraffic(SceneObject& root) {
    auto& graph = root.AddChild("Navigation").Add<NavigationGraph>();
    graph.walkArea = {-8, -8, 16, 16};
    // The second lane leaves the first at z = -1.5 and passes through the bay at (0, -5). The car
    // starts on the first, so it must change lanes to get there.
    graph.lanes = {LaneThrough({{-8, 15}, {-8, -15}}), LaneThrough({{-8, -1.5f}, {-8, -5}, {8, -5}}, true)};

    SceneObject& car = root.AddChild("Car", {-8, 0, 14}, {0, 180, 0});
    Models::BuildCar(car, Models::CarBody::Hatchback, 1);
    car.Add<LaneAgent>().SetDestination(Bay);
    for (int i = 0; i < 4; ++i) {
        // Walkers start before the wall and queue behind it, so they have to go round. Braces
        // evaluate from left to right, so x is drawn before z with any compiler, and a seed keeps
        // its meaning.
        SceneObject& walker = root.AddChild("Walker", {Random::Range(1, 5), 0, Random::Range(-2, 0)});
        Models::BuildFigure(walker, Models::CustomerNumber(i));
        walker.Add<WalkAgent>().SetDestination(QueuePlace(i));
    }
}

void AddFigureWithHose(SceneObject& root, Stick& stick) {
    SceneObject& figure = root.AddChild("Figure", {-3, 0, 0});
    figure.Add<Collider>().SetCapsule(0.35f, 1.8f, {0, 0.9f, 0});
    // Without this, pushing against the wall could tip the capsule over.
    figure.Add<RigidBody>().constraints = Constraints::FreezeRotation;
    figure.Add<Steered>().stick = stick;

    SceneObject& hose =
        Models::AddModel(root, Models::Pump(Country), {-4, 0, -2}).AddChild("Hose", {0, 1, 0});
    auto& rope = hose.Add<Rope>();
    rope.start = {hose};
    rope.end = {Models::BuildFigure(figure, Models::Person::Player).hand};
    hose.Add<RopeSolver>().rope = rope;
    hose.Add<RopeUpdater>();
    // The capture refers to the Rope component, not to the local name, so it stays valid after
    // this function returns, for as long as the component lives.
    hose.Add<TubeRenderer>().trace = [&rope] {
        std::vector<TubePoint> points;
        for (const Vec3& position : rope.DrawnPositions())
            points.push_back({position, 0.07f});
        return points;
    };
}

void BuildProvingGround(SceneObject& root) {
    using namespace Screens;
    auto& canvas = root.AddChild("Screens").Add<Canvas>();
    AddGround(root);
    AddTraffic(root);
    AddFigureWithHose(root, AddStick(canvas));
    auto& lines = AddColumn(AddPanel(canvas, "Panel", At({0.5f, 1}, {0, -260}, {900, 400})), "Lines",
                            Sized(820, 330), 10);
    for (const char* line : {"ยินดีต้อนรับสู่ปั๊มน้ำมัน", "ガソリンスタンドへようこそ", "Добро пожаловать на заправку"})
        AddLabel(lines, "Line", Across(100), Theme::Body(56), line);
}

class ProvingGroundTest : public StoryTest {
protected:
    /// Returns where everything has ended up.
    std::vector<Vec3> Run() {
        Launch();
        Scenes::Register("ProvingGround", BuildProvingGround);
        Scenes::Load("ProvingGround");
        Play("wait 0.1\n stick 0.7 0.7 2.5\n wait 20");
        std::vector<Vec3> places;
        // Inactive objects count too, so a difference in hidden ones is also noticed.
        Scenes::Root().Visit(Inactive::Include,
                             [&](const SceneObject& object) { places.push_back(object.Position()); });
        return places;
    }
};

TEST_F(ProvingGroundTest, EverythingFindsItsPlaceAndDoesSoAgainWithTheSameSeed) {
    const auto firstRun = Run();
    EXPECT_EQ(Run(), firstRun);

    const Vec3 figure = Scenes::FindFirst<Steered>()->Position();
    // Unhindered, 2.5 s at 0.7 * 3 would take it from x = -3 to 2.25 and to z = 5.25. The wall
    // stops z near 1.5, while x must go on.
    EXPECT_GT(figure.x, 1.5f) << "it slides along the wall";
    EXPECT_NEAR(figure.z, WallZ - 0.5f, 0.1f);
    EXPECT_EQ(Scenes::FindFirst<Tripwire>()->heard, "enter stay exit");
    EXPECT_LT(Distance(Scenes::FindFirst<LaneAgent>()->Position(), Bay), 0.1f);
    // Walkers are matched to places by counting, which relies on FindAll returning them in the
    // order they were added.
    for (int place = 0; const WalkAgent* walker : Scenes::FindAll<WalkAgent>())
        EXPECT_LT(Distance(walker->Position(), QueuePlace(place++)), 0.3f);

    Play("shot " + (saveDirectory.Path() / "proving-ground.png").string());
    EXPECT_GT(driver->lastShot.triangles, 3000);
    EXPECT_EQ(driver->lastShot.badLabels, 0);
}

} // namespace
