/*
 * Dresses a map with plants and props whose random look is repeatable, since each random sequence
 * is seeded from a position. `Scatter` walks an area and offers points, and its callers decide by
 * distance, clearings and chance whether something grows there. `LowPlant` and `WildPlant` choose
 * the model for the setting, and `Plant` sets it down with a random turn and size. All draws for
 * an area come from one sequence, so adding or removing a draw changes everything placed after it.
 */
#include "Content/Scenes/Scenery.h"

#include "Content/Models/Countryside.h"
#include "Content/Models/Desert.h"
#include "Content/Models/Paving.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Roadside.h"
#include "Content/Scenes/Grounds.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"

namespace Content {

using namespace Models;
using Paving::Shrunk;

namespace {

constexpr float PlantSpacing = 1.5f;
constexpr float PropClearance = 1.5f;
constexpr float ShrubSpacing = 0.85f;
constexpr float WildsSpacing = 3.4f;
/// How far from the lot the camera can see.
constexpr float WildsDepth = 28;
/// How far it sees to the sides of the road when it goes north to meet a car.
constexpr float ApproachDepth = 10;
/// A tree nearer than this to the fence could hide the player.
constexpr float TreeSetback = 3.2f;
// Nearer than this, a point of the wilds may get a second, low plant.
constexpr float SeenOften = 9;
constexpr float FenceSetback = 1.1f;

/// Calls `place` for one point in each cell of a grid over the area.
template <class Place>
void Scatter(const SceneObject& parent, const Rect& area, float spacing, Place place) {
    const Vec3 corner = parent.ToWorld(AtHeight(area.Min()));
    // Seeded from the area's corner in the world, so beds of the same size in different places can
    // differ, yet each looks the same on every visit. `abs` is needed because converting a
    // negative float to an unsigned integer is undefined.
    RandomSequence chance(std::uint64_t(std::abs(corner.x * 131 + corner.z * 977)));
    // The spacing is adjusted to fit whole cells, and there is at least one each way. An area of
    // 10 by 4 at spacing 3.4 gets 3 by 1 cells, each 3.33 by 4.
    const Vec2 cells = glm::max(glm::round(area.Size() / spacing), 1.f);
    for (float row = 0; row < cells.y; ++row) {
        for (float column = 0; column < cells.x; ++column) {
            // Keeping off the outer 15% of the cell stops plants of neighbouring cells from
            // touching corners or growing on the same spot.
            const Vec2 within{chance.Range(0.15f, 0.85f), chance.Range(0.15f, 0.85f)};
            place(area.Min() + (Vec2{column, row} + within) / cells * area.Size(), chance);
        }
    }
}

void Plant(SceneObject& parent, MeshPtr model, Vec2 point, RandomSequence& chance) {
    // Sunk slightly, so that no gap shows under the model.
    SceneObject& plant =
        AddModel(parent, std::move(model), AtHeight(point, -0.03f), {0, chance.Range(0, 360), 0});
    plant.SetLocalScale(chance.Range(0.8f, 1.2f));
}

MeshPtr LowPlant(Setting setting, RandomSequence& chance) {
    const int variant = chance.Between(0, 11);
    // Grass is the more common, at about six in ten.
    if (chance.Value() > 0.4f)
        return GrassTuft(setting);
    return setting == Setting::Country ? Flowers(variant) : DesertSprig(variant);
}

MeshPtr WildPlant(Setting setting, bool mayBeTall, RandomSequence& chance) {
    const bool isCountry = setting == Setting::Country;
    const int variant = chance.Between(0, 59);
    // One number picks the kind, with the tallest at the low end. Where nothing tall may stand,
    // the draw starts at 0.5 and so skips the first two cases: trees, pines, cacti and dead trees
    // cannot come up, and the rest keep their proportions to one another.
    const float kind = mayBeTall ? chance.Value() : chance.Range(0.5f, 1);
    if (kind < 0.33f)
        return isCountry ? Tree(variant) : Cactus(variant);
    if (kind < 0.5f)
        return isCountry ? PineTree(variant) : variant % 3 == 0 ? DeadTree() : Rock(setting, variant);
    if (kind < 0.72f)
        return isCountry ? Bush(variant) : Succulent(variant);
    return kind < 0.8f ? Rock(setting, variant) : LowPlant(setting, chance);
}

void AddBalloons(SceneObject& parent, Vec2 point, Setting setting) {
    SceneObject& bunch = AddModel(parent, Balloons(setting), AtHeight(point));
    // The two tilts are a quarter turn apart, so the bunch sways in an oval rather than to and
    // fro. The phase comes from its x, which keeps bunches at different places out of step.
    bunch.Add<Animator>().poser = [&bunch, phase = point.x](Animator& animator) {
        const float angle = animator.Cycle(0.3f) + phase;
        bunch.SetLocalEuler({3 * std::cos(angle), 0, 5 * std::sin(angle)});
    };
}

/// How far the point lies outside the fence and the roadside; 0 within. The fence's sides run along the axes.
float DistanceFromLot(const SitePlan& plan, Vec2 point) {
    const Rect roadside = RoadsideOf(plan);
    float least = Footprint::Between(roadside.Min(), roadside.Max()).DistanceTo(point);
    // The lot is covered by rectangles, one from each stretch of fence to the road's verge, and
    // the nearest counts. For a stretch from (-20, -10) to (-20, 15) and a verge at x = 5, the
    // point (-23, 0) is 3 away. A stretch that runs east to west gives a rectangle of no height,
    // which does no harm.
    for (size_t i = 1; i < plan.fence.size(); ++i)
        least = std::min(
            least, Footprint::Between(plan.fence[i - 1], {roadside.x, plan.fence[i].y}).DistanceTo(point));
    return least;
}

} // namespace

void AddProps(SceneObject& parent, const std::vector<Prop>& props) {
    for (const auto& [model, point, yaw, isSolid] : props) {
        SceneObject& prop = AddModel(parent, model, AtHeight(point), {0, yaw, 0});
        if (isSolid)
            prop.Add<Collider>().SetBox(model->Size(), model->Center());
    }
}

void AddPlazaDressing(SceneObject& parent, const SitePlan& plan) {
    const Rect plaza = plan.Plaza();
    const float north = plaza.Max().y - 0.35f;
    AddProps(parent, {{Bunting(plaza.width - 1.6f, plan.setting), {plaza.Center().x, north}},

                      {AirPump(), {plaza.x + 0.7f, plaza.Max().y - 1.64f}, 0, true}});
    AddBalloons(parent, {plaza.Max().x - 0.55f, 8.5f}, plan.setting);
}

void AddLowPlants(SceneObject& parent, const Rect& bed, Setting setting, const Rect& bare) {
    // Collected once, before planting, so props that plants should keep clear of must already be
    // under `parent` and have a collider.
    const auto props = parent.FindAllInChildren<Collider>();
    Scatter(parent, Shrunk(bed, 0.4f), PlantSpacing, [&](Vec2 point, RandomSequence& chance) {
        const auto isOnIt = [&](const Collider* prop) {
            return Distance(OnGround(prop->Position()), point) < PropClearance;
        };
        if (chance.Value() < 0.6f && !bare.Contains(point) && std::ranges::none_of(props, isOnIt))
            Plant(parent, LowPlant(setting, chance), point, chance);
    });
}

void AddShrubs(SceneObject& parent, const Rect& bed, Setting setting) {
    RandomSequence chance(std::uint64_t(std::abs(parent.Position().z) * 10));
    // The shrubs stand in a single line along the bed's longer side.
    const Vec2 along = bed.width > bed.height ? Vec2{bed.width, 0} : Vec2{0, bed.height};
    // Rounded down. A bed shorter than `ShrubSpacing` gives 0, and the loop with its division by
    // `count` never runs.
    const int count = int(Length(along) / ShrubSpacing);
    for (int i = 0; i < count; ++i) {
        const int variant = chance.Between(0, 11);
        const MeshPtr shrub = setting == Setting::Desert ? Succulent(variant)
                              : i % 2                    ? Bush(variant)
                                                         : Flowers(variant);
        // Spaces the shrubs evenly about the middle and draws them in by 15% from the ends. A bed
        // 4.2 long gets four, at about -1.34, -0.45, 0.45 and 1.34 from its centre.
        const Vec2 point = bed.Center() + along * ((float(i) + 0.5f) / float(count) - 0.5f) * 0.85f;
        AddModel(parent, shrub, AtHeight(point), {0, chance.Range(0, 360), 0}).SetLocalScale(0.75f);
    }
}

void AddWilds(SceneObject& root, const SitePlan& plan, const std::vector<Rect>& clearings) {
    SceneObject& wilds = root.AddChild("Wilds");
    const auto grow = [&](Vec2 point, RandomSequence& chance) {
        const float distance = DistanceFromLot(plan, point);
        const auto isCleared = [&](const Rect& clearing) { return clearing.Contains(point); };
        // The distance is 0 within the fence and on the roadside, so nothing wild grows there.
        // From 1.1 outwards low plants may stand, and tall ones only beyond 3.2.
        if (distance > FenceSetback && std::ranges::none_of(clearings, isCleared))
            Plant(wilds, WildPlant(plan.setting, distance > TreeSetback, chance), point, chance);
        // What lies near the fence is seen most.
        const Vec2 beside = point + Vec2{chance.Range(-1.7f, 1.7f), chance.Range(1, 1.7f)};
        if (distance < SeenOften && DistanceFromLot(plan, beside) > 0.4f &&
            std::ranges::none_of(clearings, isCleared))
            Plant(wilds, LowPlant(plan.setting, chance), beside, chance);
    };
    const Rect around = Shrunk(plan.Lot(), -WildsDepth);
    const Rect roadside = RoadsideOf(plan);
    Scatter(wilds, around, WildsSpacing, grow);
    // The strip begins at the north edge of the first area, so no ground is sown twice, and
    // follows the road to the end of the land.
    Scatter(wilds,
            Paving::Between({roadside.x - ApproachDepth, around.Max().y},
                            roadside.Max() + Vec2{ApproachDepth, 0}),
            WildsSpacing, grow);
}

} // namespace Content
