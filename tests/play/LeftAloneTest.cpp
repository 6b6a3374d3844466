/*
 * Leaves a bought-up map running with an idle player and checks that every watched place keeps
 * earning, that no task drags on and that no car is stuck. Visit comes first: it prepares the save
 * and collects the earners, without which the half-hour check would have nothing to look at. Each
 * half hour is then played second by second, reading every figure once a second.
 */
#include "Root/Car/CarRoutesManager.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/KitchenProduction/KitchenController.h"
#include "Root/Npc/Common/EntityController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/Producer.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Support/StoryTest.h"
#include "drive/Purchases.h"

namespace {

using Root::Npc::Common::EntityController;

constexpr int HalfAnHour = 1800;
/// Nobody takes nearly this many seconds over one task unless something has locked up.
constexpr int LongestJob = 150;
// The bound for entities without the Worker tag, again for a single task.
constexpr int LongestVisit = 900;

std::string Where(const Component& thing) {
    return fmt::format("{} at ({:.1f}, {:.1f})", thing.GetObject().Name(), thing.Position().x,
                       thing.Position().z);
}

/// A place that earns, and a figure of it that rises when it does.
struct Earner {
    std::string name;
    std::function<double()> figure;
    // Takes the first reading as the baseline when the earner is made. It calls figure, so it must
    // stay declared after it.
    double last = figure();
    int timesEarned = 0;
};

/// A finished map on which the player does nothing, though the tank is kept full.
class LeftAloneTest : public StoryTest, public testing::WithParamInterface<int> {
protected:
    void Visit(std::string_view mapId, int lastLevel) {
        using namespace Root;
        Drive::WriteBoughtSave(saveDirectory.Path(), mapId, lastLevel);
        options.framesPerSecond = GetParam();
        Play("wait 5");
        // Stalls share their piles, and so do shelves, so each of those is watched for itself.
        Watch<Production::MoneyProducerController>([](auto& pile) { return pile.Total(); });
        // Reads 0 while the stall is taken and 1 when it is free, so it rises as each visit ends.
        Watch<ToiletProduction::ToiletStallController>([](auto& stall) { return !stall.CurrentTask; });
        // Free space rises when goods are taken off the shelf; restocking lowers it and does not
        // count.
        Watch<ShopProduction::Store::ProductTableController>(
            [](auto& shelf) { return shelf.GetFreeSpace(); });
    }

    template <class Place, class Figure>
    void Watch(Figure figure) {
        // The stored function keeps a pointer to the place, so an earner is usable only while its
        // scene lives.
        for (const Place* place : Scenes::FindAll<Place>())
            earners.push_back({Where(*place), [=] { return double(figure(*place)); }});
    }

    void ExpectEverythingToEarnForHalfAnHour() {
        // Leaves off at the first failure instead of playing out the rest.
        for (int second = 0; second < HalfAnHour && !HasFailure(); ++second)
            PassASecond();
        // Sets the count back to zero as it is read, so a second half hour needs earnings of its
        // own.
        for (Earner& earner : earners)
            EXPECT_GT(std::exchange(earner.timesEarned, 0), 0) << earner.name;
        EXPECT_EQ(Root::Car::CarRoutesManager::StuckCarCount(), 0);
    }

    void PassASecond() {
        auto& tank = Root::GasProduction::GasWarehouseManagerController::Instance();
        tank.AddGas(tank.MaxGasCount());
        driver->Wait(1);
        for (Earner& earner : earners) {
            const double figure = earner.figure();
            // Counts rises only; a fall just moves the baseline. Readings of 5, 8, 0 and 2 count
            // twice, for 5 to 8 and for 0 to 2.
            earner.timesEarned += std::exchange(earner.last, figure) < figure;
        }
        // Seconds are kept by task id, so a new task starts from zero and one that spans both half
        // hours is counted on. A worker fails on reaching 150, not after it.
        for (const EntityController* entity : Scenes::FindAll<EntityController>())
            if (const auto& task = entity->CurrentTask())
                EXPECT_LT(++taskSeconds[task->Id],
                          entity->HasTag(Root::Tags::Worker) ? LongestJob : LongestVisit)
                    << Where(*entity);
    }

    std::vector<Earner> earners;
    std::map<std::string, int> taskSeconds;
};

TEST_P(LeftAloneTest, TheFirstMapsWorkersKeepEveryPumpStallAndShelfEarningForAnHour) {
    Visit("inception", 8);
    ExpectEverythingToEarnForHalfAnHour();
    ExpectEverythingToEarnForHalfAnHour();
}

TEST_P(LeftAloneTest, TheSecondMapEarnsForAnHourAlsoAfterThePlayerHasStockedTheKitchenToTheBrim) {
    Visit("second_map", 9);
    ExpectEverythingToEarnForHalfAnHour();

    const auto& kitchen = *Scenes::FindFirst<Root::KitchenProduction::KitchenController>();
    const auto& boxes = kitchen.boxingTableController->boxesProducer;
    // Asks for exactly the room left, so the boxes, and the hot dog targets below, start the
    // second half hour full.
    boxes->Produce(boxes->GetFreeSpace());
    for (const auto& target : kitchen.hotDogsTargets)
        target->Produce(target->GetFreeSpace());
    ExpectEverythingToEarnForHalfAnHour();
}

// A frame at 15 a second spans four times as much time as one at 60, so movement and timing are
// tried with coarse and fine steps.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LeftAloneTest, testing::Values(15, 60),
                         testing::PrintToStringParamName());

} // namespace
