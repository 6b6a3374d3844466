/*
 * Checks small scene helpers one by one: following a target, distance and layer tests, and
 * components that choose a material for a mesh. Each component is configured in the callback
 * passed to Spawn, and a Frame() then lets it act before the result is read.
 */
#include "Root/Common/RandomMaterialSelector.h"
#include "Root/Common/SimpleFollowController.h"
#include "Root/Economy/CurrencyViewChangerMaterial.h"
#include "Root/Helpers/DistanceHelper.h"
#include "Root/Helpers/LayersHelper.h"
#include "Root/Helpers/RecorderHelper.h"
#include "Support/ProgressionTest.h"

#include <set>

using namespace Root::Common;
using namespace Root::Economy;
using namespace Root::Helpers;

namespace {

using SceneUtilitiesTest = ProgressionTest;

TEST_F(SceneUtilitiesTest, AFollowerTakesItsTargetsPlaceButNotItsTurn) {
    // The target is turned by 90 degrees so that a follower copying rotation as well would be
    // noticed.
    SceneObject& target = Spawn<RecorderHelper>({1, 2, 3}).GetObject().SetEuler({0, 90, 0});
    auto& follower = Spawn<SimpleFollowController>({}, [&](auto& follow) { follow.target = target; });
    Frame();
    EXPECT_THAT(follower.Position(), IsAt(1, 2, 3));
    EXPECT_THAT(follower.GetObject().Euler(), IsAt(0, 0, 0));
}

TEST_F(SceneUtilitiesTest, TheGeometricTestsAreExact) {
    SceneObject& object = Spawn({3, 4, 0});
    // The distance is exactly 5 (3, 4, 5), so the comparison must be strict: 5 fails and 5.01
    // passes.
    EXPECT_FALSE(DistanceHelper::IsDistanceLess(object, Spawn(), 5));
    EXPECT_TRUE(DistanceHelper::IsDistanceLess(object, Spawn(), 5.01f));
    EXPECT_TRUE(LayersHelper::IsInLayerMask(object, object.GetLayer()));
    // The mask holds every layer but the object's own.
    EXPECT_FALSE(LayersHelper::IsInLayerMask(object, LayerMask(~0u).Without(object.GetLayer())));
}

TEST_F(SceneUtilitiesTest, EveryMaterialOfASelectorIsDrawnInTime) {
    std::set<float> drawn;
    // If the three are equally likely, one given material is missed in 40 draws with a chance of
    // (2/3)^40, about one in ten million.
    for (int i = 0; i < 40; ++i) {
        auto& selector = Spawn<RandomMaterialSelector>({}, [](auto& made) {
            made.GetObject().template Add<MeshRenderer>();
            made.materials = {{.glow = 0.25f}, {.glow = 0.5f}, {.glow = 1}};
        });
        Frame();
        drawn.insert(selector.Get<MeshRenderer>().material.glow);
    }
    // The set drops repeats and sorts, so the order of the draws does not matter.
    EXPECT_THAT(drawn, testing::ElementsAre(0.25f, 0.5f, 1));
}

TEST_F(SceneUtilitiesTest, AMeshTakesTheMaterialOfTheMapsMoneyIfThereIsOne) {
    StartOn(SecondMapId);
    const auto glowWith = [&](std::vector<WrappedMaterial> looks) {
        auto& changer = Spawn<CurrencyViewChangerMaterial>({}, [&](CurrencyViewChangerMaterial& made) {
            made.GetObject().Add<MeshRenderer>();
            made.wrappedMaterials = looks;
        });
        Frame();
        return changer.Get<MeshRenderer>().material.glow;
    };
    const WrappedMaterial green{MoneyCurrencyType::GreenDollar, {.glow = 0.5f}};
    // The matching entry stands second, so taking simply the first would give 0.5 instead of 1.
    EXPECT_EQ(glowWith({green, {MoneyCurrencyType::BlueDollar, {.glow = 1}}}), 1);
    // No entry fits the second map's currency, so the mesh keeps its glow of 0.
    EXPECT_EQ(glowWith({green}), 0);
}

} // namespace
