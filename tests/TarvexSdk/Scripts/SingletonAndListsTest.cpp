/*
 * Checks two unrelated helpers: the lookup of a singleton that lives in a scene, and the list
 * functions that draw, shuffle and batch. The random ones are repeated for 100 rounds and judged
 * by properties that hold for any draw, so no seed is needed.
 */
#include "Support/EngineTest.h"
#include "TarvexSdk/Scripts/ListExtensions.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace {

using namespace TarvexSdk::ListExtensions;
using namespace testing;

class Hud : public TarvexSdk::SceneSingleton<Hud> {};

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, FindsTheInstanceOfEachSceneEvenWhenItIsInactive) {
    EXPECT_FALSE(Hud::HasReference());
    EXPECT_THAT([] { Hud::Instance(); }, ThrowsMessage<MissingReferenceError>(
                                             StrEq("The singleton reference to a Hud does not found!")));
    // The second round matters most: a reference kept from the first scene would give the name
    // First.
    for (const char* scene : {"First", "Second"}) {
        Scenes::Register(scene, [=](SceneObject& root) { root.AddChild(scene).SetActive(false).Add<Hud>(); });
        Scenes::Load(scene);
        Frame();
        EXPECT_EQ(Hud::Instance().GetObject().Name(), scene);
    }
}

class ListExtensionsTest : public EngineTest {
protected:
    const std::vector<int> none;
    const std::vector<int> five{1, 2, 3, 4, 5};
};

TEST_F(ListExtensionsTest, DrawsDifferentElements) {
    EXPECT_EQ(RandomOrDefault(none), 0);
    EXPECT_EQ(Randoms(five, 5), five);
    EXPECT_EQ(Randoms(five, -1), none);
    std::set<int> drawn;
    for (int round = 0; round < 100; ++round) {
        // With 100 draws from five elements, the chance that one is never drawn is about one in a
        // billion. The set is sorted, so it can be compared with the list in order.
        drawn.insert(RandomOrDefault(five));
        EXPECT_THAT(Randoms(five, 4), AllOf(SizeIs(4), IsSubsetOf(five)));
    }
    EXPECT_THAT(drawn, ElementsAreArray(five));
}

TEST_F(ListExtensionsTest, AHardShuffleAlwaysEndsAndMovesEveryElement) {
    // A lone element has nowhere to move, so a shuffle that retried until everything had moved
    // would never return.
    EXPECT_THAT(Shuffle(std::vector{7}, true), ElementsAre(7));
    for (int round = 0; round < 100; ++round)
        EXPECT_THAT(Shuffle(five, true), AllOf(UnorderedElementsAreArray(five), Pointwise(Ne(), five)));
}

TEST_F(ListExtensionsTest, BatchesInOrder) {
    using Batches = std::vector<std::vector<int>>;
    EXPECT_EQ(Batch(five, 2), (Batches{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(Batch(five, 5), Batches{five});
    // An empty list gives one empty batch, not zero batches. A batch size of 0 still ends, with
    // one batch per element.
    EXPECT_EQ(Batch(none, 2), Batches{none});
    EXPECT_EQ(Batch(five, 0).size(), 5u);
}

} // namespace
