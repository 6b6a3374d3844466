/*
 * Checks built models for what the game relies on: few triangles, sizes that agree with the
 * constants they are stacked by, and movement that follows the animator's parameters. Figures and
 * cars are built on spawned objects, and their limbs, shells and wheels are found by the mesh they
 * show. The movement tests set parameters or move the object, let frames pass, and then read the
 * parts' transforms.
 */
#include "Content/Models/CarModel.h"
#include "Content/Models/Countryside.h"
#include "Content/Models/Figure.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Items.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Support/EngineTest.h"

using namespace Content::Models;

namespace {

class ModelsTest : public EngineTest {
protected:
    /// Lets half a second pass, with a pose in every frame.
    void Watch(const std::function<void()>& eachFrame = [] {}) {
        // The callback comes before the frame: a move made in it is seen by that frame, while a
        // pose read in it is the one that the frame before left.
        for (int i = 0; i < 30; ++i) {
            eachFrame();
            Frame();
            Runtime::Draw([] {});
        }
    }

    // A mesh that several parts share is counted once for each part that shows it.
    static int Triangles(const SceneObject& object) {
        int count = 0;
        for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>())
            count += renderer->mesh->TriangleCount();
        return count;
    }

    // Compares mesh pointers and not shapes, so it finds a part only if the model shows the very
    // mesh that is passed in.
    static std::vector<SceneObject*> Showing(const SceneObject& object, const MeshPtr& mesh) {
        std::vector<SceneObject*> parts;
        for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>())
            if (renderer->mesh == mesh)
                parts.push_back(&renderer->GetObject());
        return parts;
    }

    /// How far a limb points forward: 0 when it hangs, 1 when it is held out.
    static float Reach(const SceneObject* limb) { return -limb->Up().z; }
};

TEST_F(ModelsTest, WhatAppearsInNumbersKeepsToItsTriangleBudget) {
    for (int i = 0; i < PersonCount; ++i)
        EXPECT_LE(Triangles(BuildFigure(Spawn(), static_cast<Person>(i)).root), 550) << "person " << i;
    for (int i = 0; i < CarBodyCount; ++i)
        EXPECT_LE(Triangles(BuildCar(Spawn(), static_cast<CarBody>(i))), 700) << "car " << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(Tree(i)->TriangleCount(), 100) << "tree " << i;
    EXPECT_LE(Banknote(Setting::Desert)->TriangleCount(), 24);
    // A pump is budgeted together with two nozzle holders.
    EXPECT_LE(Pump(Setting::Country)->TriangleCount() + 2 * NozzleHolder(Fuel::Red)->TriangleCount(), 500);
}

TEST_F(ModelsTest, ItemsFillTheBoxesThatTheyAreStackedBy) {
    const std::pair<MeshPtr, Vec3> items[] = {{Banknote(Setting::Country), BanknoteSize},
                                              {ProductBox(), ProductBoxSize},
                                              {HotDog(), HotDogSize},
                                              {HotDogBox(), HotDogBoxSize},
                                              {Leftovers(), LeftoversSize},
                                              {ToiletTrash(), ToiletTrashSize},
                                              {ToiletPaper(), ToiletPaperSize}};
    for (const auto& [mesh, size] : items) {
        EXPECT_NEAR(mesh->Min().y, 0, 0.02f) << "the item of height " << size.y;
        // The distance takes all three axes together: 0.06 off on each makes about 0.104, which
        // fails.
        EXPECT_LT(Distance(mesh->Size(), size), 0.1f) << "the item of height " << size.y;
    }
}

TEST_F(ModelsTest, AFigureWalksCarriesAndSitsWhileItsCarryPointsStayPut) {
    const Figure figure = BuildFigure(Spawn(), Person::Cook);
    const auto legs = Showing(figure.root, PartsOf(Person::Cook).leg),
               arms = Showing(figure.root, PartsOf(Person::Cook).arm);
    // Taken before any animation, to be compared with the places at the end.
    const Vec3 stack = figure.stack.Position(), hand = figure.hand.Position();

    figure.animator.SetInt("State", 1);
    figure.animator.SetFloat("Speed", 3);
    float widestStep = 0;
    Watch([&] { widestStep = std::max(widestStep, std::abs(Reach(legs[0]) - Reach(legs[1]))); });
    // Reach lies between -1 and 1, so a difference above 1 needs one leg forward and the other
    // back, such as 0.6 and -0.6.
    EXPECT_GT(widestStep, 1);

    figure.animator.SetInt("State", 2);
    figure.animator.SetBool("HandWave", true);
    Watch();
    for (const SceneObject* limb : {legs[0], legs[1], arms[0], arms[1]})
        EXPECT_GT(Reach(limb), 0.85f);
    // Exact equality holds only if no pose moves these points at all.
    EXPECT_EQ(figure.stack.Position(), stack);
    EXPECT_EQ(figure.hand.Position(), hand);
}

TEST_F(ModelsTest, AFigureHoldsOutOneArmForANozzle) {
    const Figure figure = BuildFigure(Spawn(), Person::Player);
    const auto arms = Showing(figure.root, PartsOf(Person::Player).arm);
    // A child of that name under the hand is all that changes here; no animator parameter is set.
    figure.hand.AddChild("Nozzle");
    Watch();
    EXPECT_GT(Reach(arms[0]), 0.9f);
    EXPECT_LT(Reach(arms[1]), 0.1f);
}

TEST_F(ModelsTest, TheShownCarRollsItsWheelsAndBouncesOnlyWhileFuelling) {
    SceneObject& car = Spawn();
    // The hidden body shares the object with the shown one, so the checks below also prove that
    // the shown one is animated.
    BuildCar(car, CarBody::Pickup).SetActive(false);
    BuildCar(car, CarBody::Saloon, 1);
    const SceneObject& shell = *Showing(car, CarShell(CarBody::Saloon, 1)).at(0);
    const auto highestBounce = [&] {
        float highest = 0;
        Watch([&] { highest = std::max(highest, shell.Position().y); });
        return highest;
    };
    EXPECT_EQ(highestBounce(), 0);

    // The height of a wheel's middle is its radius, and a quarter turn rolls a quarter of the
    // circumference: a radius of 0.4 would give about 0.63. Watch runs 30 frames, hence the
    // thirtieth in each. The wheel's up then points forward.
    const float quarterTurn = Pi / 2 * CarWheelPoint.y;
    Watch([&] { car.SetPosition(car.Position() + Vec3(0, 0, quarterTurn / 30)); });
    for (const SceneObject* wheel : Showing(car, CarWheel()))
        EXPECT_THAT(wheel->Up(), IsAt(0, 0, 1));

    car.Get<Animator>().SetBool("IsActiveFuel", true);
    EXPECT_GT(highestBounce(), 0.05f);
}

} // namespace
