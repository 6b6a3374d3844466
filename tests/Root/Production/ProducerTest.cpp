/*
 * Checks two kinds of producer, one that computes its places from a grid and one with a fixed
 * list, first for the order of the grid's places and then through their common base for capacity,
 * release and reservation. Items go in from the bottom up and come out from the top.
 */
#include "Content/Templates/Parts.h"
#include "Root/Production/ProducerFixed.h"
#include "Root/Production/ProducerGrid.h"
#include "Support/EngineTest.h"

using namespace Root::Production;

namespace {

class ProducerTest : public EngineTest {
protected:
    // Declared before the two producers, since members are initialised in order and both callbacks
    // read it.
    const Template slab = Content::Templates::Item("Slab", nullptr, {1, 0.5f, 1});
    ProducerGrid& grid = Spawn<ProducerGrid>({10, 0, 0}, [&](auto& made) {
        made.Model = slab;
        made.GridSize = {2, 3};
    });
    ProducerFixed& fixed = Spawn<ProducerFixed>({0, 0, 5}, [&](auto& made) {
        made.defaultModel = slab;
        made.slots = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    });
};

} // namespace

TEST_F(ProducerTest, AGridFillsAlongXThenZThenUpward) {
    grid.Produce(7);
    EXPECT_THAT(grid.Slots()[0].Item->Position(), IsAt(9.5, 0.25, -1));
    EXPECT_THAT(grid.Slots()[1].Item->Position(), IsAt(10.5, 0.25, -1));
    EXPECT_THAT(grid.Slots()[5].Item->Position(), IsAt(10.5, 0.25, 1));
    // A layer holds 2 × 3 = 6 slabs, so index 6 starts the second one: back at the first corner
    // and one slab height of 0.5 further up.
    EXPECT_THAT(grid.Slots()[6].Item->Position(), IsAt(9.5, 0.75, -1));

    grid.ReleaseByObject(*grid.Slots()[1].Item);
    // The hole left by the release is given out before the places above it.
    EXPECT_EQ(grid.ReserveSpace(1).front(), &grid.Slots()[1]);
    grid.SetCapacity(99);
    // With at most seven places taken, 99 would leave at least 92 free; the grid's own bound is
    // lower and wins.
    EXPECT_EQ(grid.GetFreeSpace(), 33);
}

TEST_F(ProducerTest, BothKindsKeepToTheirCapacityAndGiveUpTheTop) {
    for (Producer* producer : std::initializer_list<Producer*>{&grid, &fixed}) {
        producer->SetCapacity(4);
        // The refused call must leave nothing behind, or the four items that follow would not fit.
        EXPECT_THROW(producer->Produce(5), InvalidOperationError);
        producer->Produce(4);
        EXPECT_THROW(producer->FreeObjects(5), InvalidOperationError);

        const auto top = producer->FreeObjects(2);
        const auto& children = producer->GetObject().Children();
        // The released items come in stacking order, the topmost last.
        EXPECT_EQ(top.at(0), children[children.size() - 2]);
        EXPECT_EQ(top.at(1), children.back());
        EXPECT_EQ(producer->GetFreeSpace(), 2);

        producer->SetCapacity(1);
        // Two items still lie there, more than the new capacity, and that counts as full.
        EXPECT_TRUE(producer->IsFull());
        producer->SetCapacity(std::nullopt);
        EXPECT_GE(producer->GetFreeSpace(), 4);
    }
    // Places 0 and 1 are still taken, so place 2 is next: (2, 0, 0) moved by the producer's own
    // (0, 0, 5).
    EXPECT_THAT(fixed.ReserveSpace(1).front()->WorldPosition, IsAt(2, 0, 5));
}
