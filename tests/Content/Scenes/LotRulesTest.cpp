#include "Content/Models/Figure.h"
#include "Content/Models/Paving.h"
#include "Content/Models/Vehicles.h"
#include "Content/Scenes/DesignPlan.h"
#include "Content/Scenes/Grounds.h"
#include "Content/Scenes/SecondPlan.h"
#include "Content/Templates/Rooms.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Slide.h"
#include "Root/Ads/AdIslandCreator.h"
#include "Root/Cafe/CafeTableController.h"
#include "Root/Cafe/CafeTableSeatPlaceController.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Camera/PlayerCamera.h"
#include "Root/Car/CarManagementController.h"
#include "Root/Character/MoneyTaker.h"
#include "Root/Character/Player.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Common/Tags.h"
#include "Root/Environment/DoorController.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/CashierDesk.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/DollarController.h"
#include "Root/Production/StackerController.h"
#include "Root/Production/TrashController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Root/Train/IBaseTrainController.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Support/StoryTest.h"
#include "drive/Autopilot/Menus.h"
#include "drive/Marks.h"
#include "drive/Purchases.h"

#include <map>
#include <ranges>
#include <set>

using namespace Root::GasProduction;
using namespace Root::Production;
using namespace Root::StructureUpgrades;
using Root::Car::CarManagementController;
using Root::Parking::ParkingLineController;
using Root::ShopProduction::Store::ProductTableController;
using Site = ProductionStructureUnlockController;

namespace {

constexpr float PlayerRadius = 0.35f;
/// How long a person lets the character stand still against a wall before they aim again.
constexpr double LookAgain = 0.5;
const Vec3 South = -Axis::Forward;

struct Lot {
    const char* mapId;
    Content::SitePlan (*plan)();
    bool hasDriveThrough;
};

Volume PlayerAt(Vec3 place) {
    return Volume::Capsule(Flat(place) + Axis::Up, PlayerRadius, 1.6f);
}

/// What stands in the way of the player and does not move.
std::vector<Volume> Solids() {
    std::vector<Volume> solids;
    for (const Collider* collider : Physics::AllColliders())
        if (!collider->IsTrigger() && !collider->HasTag(Root::Tags::Player) &&
            collider->Bounds().max.y > 0.3f)
            solids.push_back(collider->WorldVolume());
    return solids;
}

std::vector<Vec3> CornersOf(const Bounds& box) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)));
    return corners;
}

/// How far a person's feet stand short of a spot on the ground when, seen from the camera that follows them,
/// the top of their figure covers it.
Vec2 FeetShortOfWhatTheFigureCovers() {
    const auto* follower = Scenes::FindFirst<Root::Camera::PlayerCamera>();
    const Vec3 eye =
        Axis::Up * follower->heightOffset - Camera::Main()->GetObject().Forward() * follower->maxDistance;
    const Vec3 top = Content::Models::FigureTopPoint;
    return OnGround(top + (top - eye) * (top.y / (eye.y - top.y)));
}

/// How far the trigger lies from the way that whoever comes out of the door takes, a little off its middle,
/// for a few steps.
float GapToTheWayOut(const Root::Environment::DoorController& door, const Drive::Outline& trigger) {
    constexpr float OffTheMiddle = 0.3f;
    constexpr float StepsOut = 2.5f;
    const Vec2 out = OnGround(door.outPoint->Position());
    const Vec2 way = Normalized(out - OnGround(door.innerPoint->Position()));
    const Vec2 across{-way.y, way.x};
    float nearest = INFINITY;
    for (float along = 0; along <= StepsOut; along += 0.05f)
        for (const float off : {-OffTheMiddle, 0.f, OffTheMiddle})
            nearest = std::min(nearest, Drive::DistanceOutside(trigger, out + way * along + across * off));
    return nearest;
}

/// How far apart two marks' triggers are; 0 where they overlap.
float GapBetweenTriggers(const Drive::Mark& one, const Drive::Mark& other) {
    // Outlines crossed like a plus sign overlap with no corner of either inside the other: their edges cross.
    const auto side = [](Vec2 a, Vec2 b, Vec2 point) {
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    for (std::size_t i = 0; i < one.trigger.size(); ++i)
        for (std::size_t j = 0; j < other.trigger.size(); ++j) {
            const Vec2 a = one.trigger[i], b = one.trigger[(i + 1) % one.trigger.size()];
            const Vec2 c = other.trigger[j], d = other.trigger[(j + 1) % other.trigger.size()];
            if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0)
                return 0;
        }
    // Convex outlines that do not meet are nearest at a corner of one of them.
    float gap = INFINITY;
    for (const Vec2& corner : one.trigger)
        gap = std::min(gap, Drive::DistanceOutside(other.trigger, corner));
    for (const Vec2& corner : other.trigger)
        gap = std::min(gap, Drive::DistanceOutside(one.trigger, corner));
    return gap;
}

/// The rules that keep a lot from locking up, on the game's own scenes, with no traffic and no tutorials.
class LotRulesTest : public StoryTest, public testing::WithParamInterface<Lot> {
protected:
    void SetUp() override {
        // The tallest screen sees furthest.
        options.size = App::PixelSize{490, 1078};
        Drive::WriteBoughtSave(options.dataDirectory, GetParam().mapId, 1);
        Play("wait 5");
        cars = CarManagementController::Instance();
        cars->SetEnabled(false);
        for (Component* component : Scenes::FindAll<Component>())
            if (dynamic_cast<Root::Train::IBaseTrainController*>(component))
                component->SetEnabled(false);
        player = Scenes::FindFirst<Root::Character::Player>();
    }

    static Ref<BuyPointController> PointOnOffer(const Site& site) {
        const auto point = site.ProductionStructure()->CurrentLevel == 0 ? site.buyPoint
                           : site.upgradesPoints.empty()                 ? nullptr
                                                                         : site.upgradesPoints[0].controller;
        return point && point->GetObject().IsActive() ? point : nullptr;
    }

    /// Buys all that buy points offer, and passes the steps that have none. Each purchase is reported after
    /// what it brings has settled.
    void BuyAll(const std::function<void(const Site&, const BuyPointController&)>& onBought = {}) {
        auto& map = Root::Progress::MapsManager::CurrentMap();
        for (bool hasBought = true; hasBought;) {
            const Site* site =
                FirstWhere(Scenes::FindAll<Site>(), [](auto* s) { return bool(PointOnOffer(*s)); });
            const auto point = site ? PointOnOffer(*site) : nullptr;
            if (site) {
                auto& structure = ProductionStructuresManager::GetProductionStructure(site->structureId, map);
                ProductionStructuresManager::ChangeLevel(structure, structure.CurrentLevel + 1);
            }
            hasBought = site || Drive::BuyNext(map);
            Play("wait 0.6");
            if (site && onBought)
                onBought(*site, *point);
        }
    }

    /// An island on every place where one may come up, and their marks.
    std::vector<Drive::Mark> RaiseEveryAdIsland() {
        auto& creator = Root::Ads::AdIslandCreator::Instance();
        for (SceneObject* place : creator.GetObject().Children())
            creator.CreateAdIsland(*place);
        Play("wait 0.5");
        std::vector<Drive::Mark> islands;
        for (Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include))
            if (mark.kind == "island")
                islands.push_back(std::move(mark));
        return islands;
    }

    /// Tells a pair of places, how far apart they are and how far apart they must be at least.
    using TellGap = std::function<void(const std::string& pair, float gap, float least)>;

    /// Surveys the lot at the start and after every purchase; each pair that the survey tells nearer than it
    /// must be fails once, with the purchase after which it did.
    void ExpectApartAfterEveryPurchase(const std::function<void(const TellGap&)>& survey) {
        std::set<std::string> failed;
        std::string when = "the start";
        const TellGap tell = [&](const std::string& pair, float gap, float least) {
            if (gap < least && failed.insert(pair).second)
                ADD_FAILURE() << pair << " after " << when << ": " << gap << " apart";
        };
        survey(tell);
        BuyAll([&](const Site& site, const BuyPointController&) {
            when = fmt::format("{} {}", site.structureId, site.ProductionStructure()->CurrentLevel);
            survey(tell);
        });
    }

    /// Takes the ground that the player can walk on from the lot as it now is.
    void MapTheGround() {
        std::vector<Footprint> obstacles;
        for (const Volume& solid : Solids())
            obstacles.push_back(Footprint::Under(solid));
        ground.SetObstacles(obstacles);
        ground.Rebuild();
    }

    /// Whether the player can walk from their start to the place, on the lot as it now is.
    bool CanWalkTo(Vec2 place) {
        MapTheGround();
        return Distance(ground.FindPath(*ground.Nearest(OnGround(plan.playerStart)), place).back(), place) <
               0.1f;
    }

    /// How long the shortest way is that the character can walk from one place to the other, on the ground
    /// as last mapped; infinite where either place is off the ground that it reaches from its start.
    float WayLength(Vec2 from, Vec2 to) {
        const Vec2 start = OnGround(plan.playerStart);
        const auto isReached = [&](Vec2 place) {
            return Distance(ground.FindPath(*ground.Nearest(start), place).back(), place) < 0.05f;
        };
        if (!isReached(from) || !isReached(to))
            return INFINITY;
        const auto path = ground.FindPath(*ground.Nearest(from), to);
        float length = 0;
        for (Vec2 at = from; const Vec2& corner : path)
            length += Distance(std::exchange(at, corner), corner);
        return length;
    }

    /// The holders whose triggers the player touches on a straight walk.
    static std::vector<GasPumpHolderController*> HoldersTouched(Vec3 from, Vec3 to) {
        return Filtered(Scenes::FindAll<GasPumpHolderController>(), [&](const auto* holder) {
            return Sweep(PlayerAt(from), Normalized(Flat(to - from)), Length(Flat(to - from)),
                         holder->template Get<Collider>().WorldVolume())
                .has_value();
        });
    }

    /// Puts the character at the start and steers it at the middle of the mark, off by `error` degrees, for
    /// as long as the walk could take; one who `looksAgain` aims right at it once the character stands still.
    /// Whether its body came into the trigger; where it was caught, if not.
    bool WalksInto(const Drive::Mark& mark, Vec2 start, float error, bool looksAgain = false) {
        const double walk = 2 * Distance(start, Drive::MiddleOf(mark.drawn)) / player->Stats().Speed + 1;
        return WalksInto(mark, start, error, looksAgain, walk);
    }

    /// Whether the character walks into the mark's trigger as above, within no longer than the seconds that
    /// a walk as far as the mark's middle takes unhindered, along the curve that the aim off to one side
    /// makes, and a few steps more: a slide along a wall on the way takes longer.
    bool WalksIntoUnhindered(const Drive::Mark& mark, Vec2 start, float error) {
        const double curve = Distance(start, Drive::MiddleOf(mark.drawn)) / std::cos(glm::radians(error));
        return WalksInto(mark, start, error, false, (curve + 0.6) / player->Stats().Speed);
    }

    bool WalksInto(const Drive::Mark& mark, Vec2 start, float error, bool looksAgain, double walk) {
        const Drive::Lot lot = *Drive::Lot::Survey();
        Drive::Finger finger(*driver);
        const Vec2 middle = Drive::MiddleOf(mark.drawn);
        double end = 0;
        Quat turn;
        Vec2 lastPlace;
        double lastLook = 0;
        for (int hindrances = 0; hindrances < 40;) {
            if (driver->Elapsed() >= end) {
                if (end > 0) {
                    caughtAt = lot.PlayerPoint();
                    return false;
                }
                player->Get<RigidBody>().Teleport(AtHeight(start));
                player->Get<RigidBody>().velocity = Vec3(0);
                end = driver->Elapsed() + walk;
                turn = FromYaw(error);
                std::tie(lastPlace, lastLook) = std::pair(start, driver->Elapsed());
            }
            if (Drive::DistanceOutside(mark.trigger, lot.PlayerPoint()) < lot.PlayerRadius() - 0.02f)
                return true;
            if (driver->Elapsed() - lastLook > LookAgain) {
                if (looksAgain && Distance(lastPlace, lot.PlayerPoint()) < 0.1f)
                    turn = Quat();
                std::tie(lastPlace, lastLook) = std::pair(lot.PlayerPoint(), driver->Elapsed());
            }
            // Up on the stick is away from the camera.
            const Vec2 aim = OnGround(turn * AtHeight(Normalized(middle - lot.PlayerPoint())));
            const float yaw = YawOf(Camera::Main()->GetObject().Forward());
            // What a purchase or a zone opens, such as a level's reward, keeps the finger off the stick.
            if (const auto wayOut = Drive::FindWayOutOfPopUp()) {
                finger.Tap(*wayOut);
                end = 0;
                ++hindrances;
            } else if (!finger.PushStick(OnGround(FromYaw(-yaw) * AtHeight(aim)))) {
                // An offer that shows its way out only after a while.
                Play("wait 0.5");
                end = 0;
                ++hindrances;
            }
            driver->Frame();
        }
        ADD_FAILURE() << "the screen kept the finger off the stick";
        return false;
    }

    /// Whether the character, set down there, stands on the walkable ground that it can reach, and sees
    /// nothing solid between it and the mark's trigger.
    bool IsOpenWayTo(const Drive::Mark& mark, Vec2 start, const std::vector<Volume>& solids) {
        const auto path = ground.FindPath(*ground.Nearest(OnGround(plan.playerStart)), start);
        if (!playerArea.Contains(start) || Distance(path.back(), start) > 0.05f)
            return false;
        const Vec2 towards = Normalized(Drive::MiddleOf(mark.drawn) - start);
        float entry = 0;
        for (; Drive::DistanceOutside(mark.trigger, start + towards * entry) > PlayerRadius; entry += 0.05f) {
        }
        // Brushing past a wall does not stop the character; it slides along.
        const Volume body = Volume::Capsule(AtHeight(start) + Axis::Up, PlayerRadius - 0.05f, 1.6f);
        return std::ranges::none_of(solids, [&](const Volume& solid) {
            return Sweep(body, AtHeight(towards), entry, solid).has_value();
        });
    }

    /// From points all round the mark, near and far, and from the player's start, those from which the way to
    /// it is open; walked from each with the aim that far off to either side. Fails for a mark with no open
    /// way, one too narrow to walk at with an unsteady aim, or one from which the character is caught short
    /// of the trigger, even once the person aims right at it.
    void ExpectOpenWaysTo(const Drive::Mark& mark, float error) {
        SCOPED_TRACE(fmt::format("{} {}", mark.kind, mark.name));
        constexpr int Directions = 16;
        const Vec2 middle = Drive::MiddleOf(mark.drawn);
        float radius = 0;
        for (const Vec2& point : mark.drawn)
            radius = std::max(radius, Distance(point, middle));
        const std::vector<Volume> solids = Solids();
        const auto walkFrom = [&](Vec2 start, bool looksAgain) {
            const bool isOpen = IsOpenWayTo(mark, start, solids);
            if (isOpen)
                for (const float aim : {-error, error})
                    EXPECT_TRUE(WalksInto(mark, start, aim, looksAgain))
                        << "caught at " << caughtAt.x << ", " << caughtAt.y << " on the way from " << start.x
                        << ", " << start.y << " aimed " << aim;
            return isOpen;
        };
        std::vector<bool> isOpen;
        for (int i = 0; i < Directions; ++i)
            isOpen.push_back(
                walkFrom(middle + (radius + 1.2f) * Along(2 * Pi * float(i) / Directions), false));
        // Further out, a prop beside the way catches an unsteady aim that the last steps would not meet. Held
        // that far, an aim 12 degrees off drifts a metre aside and runs the character into the wall beside a
        // door; a person then aims again, and only a nook that still holds it is a pocket.
        for (const float away : {3.f, 6.f})
            for (int i = 0; i < Directions; i += 2)
                walkFrom(middle + (radius + away) * Along(2 * Pi * float(i) / Directions), true);
        walkFrom(OnGround(plan.playerStart), true);
        bool isWideEnough = false;
        for (int i = 0; i < Directions; ++i)
            isWideEnough = isWideEnough || (isOpen[i] && isOpen[(i + 1) % Directions]);
        EXPECT_TRUE(isWideEnough) << "no way to it wider than one direction";
    }

    /// The ground that a buy point's trigger covers while a body stands in it.
    static Drive::Outline SwollenTriggerOf(const BuyPointController& point) {
        const Vec2 middle = OnGround(point.Position());
        const float growth = point.scaleWilePlayerInside / point.GetObject().LocalScale().x;
        Drive::Outline outline = Drive::FootprintOf(point.Get<Collider>());
        for (Vec2& corner : outline)
            corner = middle + (corner - middle) * growth;
        return outline;
    }

    /// The structure that the station belongs to, for telling the lot's places apart.
    static std::string SiteNameOf(const Component& station) {
        const auto* site = station.GetObject().FindInParents<Site>();
        return site ? site->structureId : station.GetObject().Name();
    }

    static Vec2 Along(float angle) { return {std::cos(angle), std::sin(angle)}; }

    static Vec2 NearestCornerOf(const Drive::Outline& outline, Vec2 place) {
        return *std::ranges::min_element(outline, {}, [&](Vec2 corner) { return Distance(corner, place); });
    }

    /// Places among the solids near the area where the character, pushed into them, stays whatever way round
    /// the push it drags, short of every mark's trigger. Against one face only a push straight at it is
    /// stopped, and a push at a slant slides along; between two solids that meet at a corner a person who
    /// drags into it stands there as if stuck.
    std::set<std::string> NooksBy(const Rect& area) const {
        constexpr int Directions = 16;
        constexpr float Step = 0.25f;
        const Rect around = Content::Models::Paving::Shrunk(area, -1);
        std::vector<Volume> near;
        for (const Volume& solid : Solids())
            if (const Bounds box = solid.Extent(); box.max.x > around.x && box.min.x < around.Max().x &&
                                                   box.max.z > around.y && box.min.z < around.Max().y)
                near.push_back(solid);
        const Collider& body = player->Get<Collider>();
        const auto push = [&](Vec3 place, int direction, float length) {
            const Vec3 way = AtHeight(Along(2 * Pi * float(direction) / Directions)) * length;
            return place + Flat(Slide(body, place - Flat(body.GetObject().Position()), way).motion);
        };
        const std::vector<Drive::Mark> marks = Drive::SurveyMarks(Drive::Hidden::Include);
        const auto isServed = [&](Vec3 place) {
            return std::ranges::any_of(marks, [&](const Drive::Mark& mark) {
                return Drive::DistanceOutside(mark.trigger, OnGround(place)) < PlayerRadius;
            });
        };
        std::set<std::string> nooks;
        for (float x = around.x; x < around.Max().x; x += Step) {
            for (float z = around.y; z < around.Max().y; z += Step) {
                const Vec3 start{x, 0, z};
                const auto isNear = [&](const Volume& solid) {
                    return GapBetween(PlayerAt(start), solid).distance < 1;
                };
                const auto isIn = [&](const Volume& solid) {
                    return GapBetween(PlayerAt(start), solid).distance <= 0;
                };
                if (std::ranges::none_of(near, isNear) || std::ranges::any_of(near, isIn))
                    continue;
                for (int i = 0; i < Directions; ++i) {
                    const Vec3 rest = push(start, i, 1.5f);
                    const auto isHeld = [&](int direction) {
                        return Distance(push(rest, (direction + Directions) % Directions, 0.5f), rest) <
                               0.05f;
                    };
                    if (isHeld(i - 1) && isHeld(i) && isHeld(i + 1) && !isServed(rest))
                        nooks.insert(fmt::format("{:.1f}, {:.1f}", rest.x, rest.z));
                }
            }
        }
        return nooks;
    }

    /// Every upright corner of a box in the area where a push straight at it, or a little off, goes less than
    /// half its way. A person who aims past an island, the tank or a car at a pump drags at its corner so.
    std::set<std::string> CornersThatStopAPushBy(const Rect& area) const {
        const std::vector<Volume> solids = Solids();
        const Collider& body = player->Get<Collider>();
        std::set<std::string> stops;
        for (const Volume& solid : solids) {
            const Vec3 middle = Flat(solid.center);
            if (!solid.isBox || !area.Contains(OnGround(middle)))
                continue;
            for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
                const Vec3 edge =
                    middle + solid.axes * Vec3(corner.x * solid.half.x, 0, corner.y * solid.half.z);
                const Vec3 out = Normalized(Flat(edge - middle));
                const Vec3 start = edge + out * (PlayerRadius + 0.02f);
                // A corner that meets another solid makes a nook, which the plaza's rule is about.
                if (std::ranges::any_of(solids, [&](const Volume& other) {
                        return &other != &solid && GapBetween(PlayerAt(start), other).distance < 0.3f;
                    }))
                    continue;
                for (const float aim : {-10.f, 0.f, 10.f}) {
                    const Vec3 way = glm::angleAxis(glm::radians(aim), Axis::Up) * -out * 0.5f;
                    const Vec3 moved = Slide(body, start - Flat(body.GetObject().Position()), way).motion;
                    if (Length(Flat(moved)) < 0.25f)
                        stops.insert(fmt::format("{:.1f}, {:.1f} aimed {} off", edge.x, edge.z, aim));
                }
            }
        }
        return stops;
    }

    /// A car stands at every pump that is bought, as a box of a car's size, until the list is dropped.
    static std::vector<Ref<SceneObject>> StandCarsAtPumps() {
        std::vector<Ref<SceneObject>> cars;
        for (const auto* pump : Scenes::FindAll<GasPumpController>()) {
            SceneObject& car =
                Scenes::Root().AddChild("Car", pump->carPosition->Position(), pump->carPosition->Euler());
            car.Add<Collider>().SetBox(Content::Models::CarSize, Axis::Up * (Content::Models::CarSize.y / 2));
            // It moves of itself, as a customer's car does, though it stands.
            car.Add<RigidBody>().isKinematic = true;
            cars.emplace_back(car);
        }
        return cars;
    }

    /// A customer's car stops at every pump that is bought, and waits for fuel.
    std::vector<GasPumpManagementController::TaskPtr> BringCarsToPumps() {
        std::vector<GasPumpManagementController::TaskPtr> tasks;
        while (auto task = GasPumpManagementController::Instance().TryGetFuelTask()) {
            cars->GenerateCar(task, *task->GasPumpController->carPosition);
            tasks.push_back(std::move(task));
        }
        Play("wait 2");
        for (const auto& task : tasks)
            EXPECT_TRUE(task->IsReachedTarget)
                << "no car stopped at pump " << task->GasPumpController->number;
        return tasks;
    }

    /// The pad drawn under a money pile, seen from above.
    static Drive::Outline PadUnder(const SceneObject& pile) {
        std::vector<Vec2> points;
        for (const SceneObject* child : pile.Children())
            if (const auto* pad = child->Find<MeshRenderer>(); pad && pad->mesh && !pad->castsShadow)
                for (const Vertex& vertex : pad->mesh->Vertices())
                    points.push_back(OnGround(child->ToWorld(vertex.position)));
        return Drive::HullOf(points);
    }

    static std::optional<Drive::Mark> MarkNamed(std::string_view kind, std::string_view name) {
        for (Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include))
            if (mark.kind == kind && mark.name == name)
                return std::move(mark);
        return std::nullopt;
    }

    /// Solids of the forecourt that stand so close that the character fits between them only just, or not
    /// at all: a gap that catches a person who aims past. Cars at the pumps come and go, and are left out.
    static std::vector<std::string> NarrowGapsOnTheForecourt(const Rect& forecourt) {
        constexpr float Enough = 2 * PlayerRadius + 0.6f;
        std::vector<const Collider*> solids;
        for (const Collider* collider : Physics::AllColliders())
            if (!collider->IsTrigger() && !collider->HasTag(Root::Tags::Player) && collider->IsEnabled() &&
                collider->GetObject().Name() != "Car" && collider->Bounds().max.y > 0.3f &&
                collider->Bounds().min.x < forecourt.Max().x && collider->Bounds().max.x > forecourt.x &&
                collider->Bounds().min.z < forecourt.Max().y && collider->Bounds().max.z > forecourt.y)
                solids.push_back(collider);
        const auto gapBetween = [&](std::size_t i, std::size_t j) {
            return GapBetween(solids[i]->WorldVolume(), solids[j]->WorldVolume()).distance;
        };
        // A gap that a third solid bridges, touching both, is filled.
        const auto isBridged = [&](std::size_t i, std::size_t j) {
            for (std::size_t k = 0; k < solids.size(); ++k)
                if (k != i && k != j && gapBetween(i, k) <= 0.02f && gapBetween(j, k) <= 0.02f)
                    return true;
            return false;
        };
        std::vector<std::string> narrow;
        for (std::size_t i = 0; i < solids.size(); ++i)
            for (std::size_t j = i + 1; j < solids.size(); ++j)
                if (const float gap = gapBetween(i, j); gap > 0.02f && gap < Enough && !isBridged(i, j))
                    narrow.push_back(fmt::format("{} at {:.2f}, {:.2f} and {} at {:.2f}, {:.2f}: {:.2f}",
                                                 solids[i]->GetObject().Name(), solids[i]->Position().x,
                                                 solids[i]->Position().z, solids[j]->GetObject().Name(),
                                                 solids[j]->Position().x, solids[j]->Position().z, gap));
        return narrow;
    }

    template <class T>
    static std::size_t CountIn(std::string_view structureId) {
        const auto isIt = [&](const Site* site) { return site->structureId == structureId; };
        return FirstWhere(Scenes::FindAll<Site>(), isIt)->GetObject().template FindAllInChildren<T>().size();
    }

    const Content::SitePlan plan = GetParam().plan();
    /// The fenced lot, and the road beside it.
    const Rect playerArea{plan.Lot().x, plan.Lot().y, Content::RoadsideOf(plan).Max().x - plan.Lot().x,
                          plan.Lot().height};
    WalkMesh ground{playerArea, PlayerRadius};
    Ref<CarManagementController> cars;
    Ref<Root::Character::Player> player;
    Vec2 caughtAt{0};
};

} // namespace

TEST_P(LotRulesTest, AllIsSoldAndNothingLandsOnThePlayerOrShutsThemIn) {
    BuyAll([&](const Site& site, const BuyPointController& point) {
        SCOPED_TRACE(fmt::format("{} {}", site.structureId, site.ProductionStructure()->CurrentLevel));
        const Volume trigger = point.Get<Collider>().WorldVolume();
        EXPECT_TRUE(CanWalkTo(OnGround(point.Position())));
        for (const Collider* solid : site.GetObject().FindAllInChildren<Collider>())
            if (!solid->IsTrigger() && solid->IsEnabled())
                EXPECT_GE(GapBetween(trigger, solid->WorldVolume()).distance, PlayerRadius)
                    << solid->GetObject().Name();
    });

    for (const Site* site : Scenes::FindAll<Site>(Inactive::Include))
        EXPECT_EQ(site->ProductionStructure()->CurrentLevel,
                  std::max(site->ProductionStructure()->CurrentMaxLevel, 1))
            << site->structureId;
    for (const auto& structure : Root::Progress::MapsManager::CurrentMap().Structures())
        if (!structure.Id.starts_with("train-") && !structure.Id.starts_with("feature-"))
            EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Site>(), [&](auto* s) {
                return s->structureId == structure.Id;
            })) << structure.Id;
}

TEST_P(LotRulesTest, WhereverAMarkIsDrawnTheCharacterStandsInItsTrigger) {
    // Each mark that fails is told once, with the first purchase after which it does.
    std::set<std::string> failed;
    // From the camera, a body whose feet are still short of a buy point already covers its middle with its
    // head, and is served there, unless a mark that comes later, or the way out of a door, lies so near that
    // a body would be in both. Those are judged at the end.
    std::map<std::string, std::pair<Drive::Mark, std::string>> shortToTheSouth;
    const Vec2 coveredAhead = FeetShortOfWhatTheFigureCovers();
    const auto check = [&](std::string_view when) {
        const float reach = Drive::PlayerReach();
        for (const Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include)) {
            const std::string name = fmt::format("{} {}", mark.kind, mark.name);
            // The tanker's stand is walked at from the open ground to the south, and a body a metre short
            // of it covers it with head and shoulders.
            const bool isTanker = mark.kind == "holder" && mark.name == "tanker";
            const bool isBuy = mark.kind == "buy";
            const Vec2 middle = Drive::MiddleOf(mark.drawn);
            const auto [left, right] = std::ranges::minmax(mark.drawn | std::views::transform(&Vec2::x));
            const Vec2 shortOfTheMiddle = -coveredAhead;
            for (const Vec2& step : {Vec2{0, 0}, shortOfTheMiddle, Vec2{0, -1}}) {
                if ((step == shortOfTheMiddle && !isBuy) || (step.y == -1 && !isTanker))
                    continue;
                // Short of a buy point, the feet of a figure whose head covers the point's middle row, with
                // its body anywhere within the point's width.
                const auto feet = [&](Vec2 point) {
                    if (step != shortOfTheMiddle)
                        return point + step;
                    return Vec2{std::clamp(point.x, left + PlayerRadius, right - PlayerRadius), middle.y} +
                           step;
                };
                float worst = 0;
                Vec2 where{0};
                for (const Vec2& point : mark.drawn)
                    if (const float beyond = Drive::DistanceOutside(mark.trigger, feet(point)) - reach;
                        beyond > worst)
                        std::tie(worst, where) = std::pair(beyond, feet(point));
                const std::string told = fmt::format("{} after {}: drawn {} beyond its trigger at {}, {}",
                                                     name, when, worst, where.x, where.y);
                if (worst > 0.01f && step == shortOfTheMiddle)
                    shortToTheSouth.try_emplace(name, mark, told);
                else if (worst > 0.01f && failed.insert(name).second)
                    ADD_FAILURE() << told;
            }
        }
    };
    // Stands swell and shrink again, so each is seen at all sizes.
    const auto checkAWhile = [&](const std::string& when) {
        for (int moment = 0; moment < 8; ++moment, Play("wait 0.2"))
            check(when);
    };
    checkAWhile("the start");
    BuyAll([&](const Site& site, const BuyPointController&) {
        checkAWhile(fmt::format("{} {}", site.structureId, site.ProductionStructure()->CurrentLevel));
    });

    const std::vector<Drive::Mark> all = Drive::SurveyMarks(Drive::Hidden::Include);
    const auto doors = Scenes::FindAll<Root::Environment::DoorController>(Inactive::Include);
    for (const auto& [name, found] : shortToTheSouth)
        if (std::ranges::none_of(all,
                                 [&](const Drive::Mark& other) {
                                     return other.kind != "buy" &&
                                            GapBetweenTriggers(found.first, other) <
                                                2 * Drive::PlayerReach() + PlayerRadius;
                                 }) &&
            std::ranges::none_of(doors, [&](const auto* door) {
                return GapToTheWayOut(*door, found.first.trigger) < Drive::PlayerReach() + PlayerRadius;
            }))
            ADD_FAILURE() << found.second;

    // The badge over a waiting car shows where its fuel hole is, at every pump.
    const auto tasks = BringCarsToPumps();
    check("cars stopped at the pumps");
    for (const auto& task : tasks)
        EXPECT_TRUE(MarkNamed("fuel hole", fmt::format("pump-{}", task->GasPumpController->number)))
            << "no fuel hole shown at pump " << task->GasPumpController->number;
}

TEST_P(LotRulesTest, NoBodyStandsInABuyPointAndAStandHolderTankOrBinAtOnce) {
    // A body that has come to rest at one of these marks, inside a buy point's trigger too, would pay there
    // unasked.
    const std::set<std::string> kinds{"stand", "holder", "tank", "bin"};
    ExpectApartAfterEveryPurchase([&](const TellGap& tell) {
        const float reach = Drive::PlayerReach();
        const std::vector<Drive::Mark> marks = Drive::SurveyMarks(Drive::Hidden::Include);
        for (const Drive::Mark& buy : marks)
            for (const Drive::Mark& other : marks) {
                if (buy.kind != "buy" || !kinds.contains(other.kind))
                    continue;
                const float gap = GapBetweenTriggers(buy, other);
                const std::string pair =
                    fmt::format("{} {} and {} {}", buy.kind, buy.name, other.kind, other.name);
                tell(pair, gap, 2 * reach);
            }
    });
}

TEST_P(LotRulesTest, NoBodyStandsInTwoBuyPointsAtOnce) {
    // A body at rest in one point, swollen while it stands there, that also reaches another would pay for
    // both though it meant one.
    ExpectApartAfterEveryPurchase([&](const TellGap& tell) {
        const float reach = Drive::PlayerReach();
        const std::vector<BuyPointController*> points = Scenes::FindAll<BuyPointController>();
        for (const BuyPointController* one : points)
            for (const BuyPointController* other : points) {
                if (one == other)
                    continue;
                const float gap =
                    GapBetweenTriggers({"", "", {}, SwollenTriggerOf(*one)},
                                       {"", "", {}, Drive::FootprintOf(other->Get<Collider>())});
                const std::string pair = fmt::format(
                    "buy {} {} and buy {} {}", one->ProductionStructureId(), one->ProductionStructureLevel(),
                    other->ProductionStructureId(), other->ProductionStructureLevel());
                tell(pair, gap, 2 * reach);
            }
    });
}

TEST_P(LotRulesTest, NoBodyStandsInABuyPointAndWhereItPicksUpOrPutsDownAtOnce) {
    // A body that stops to take or put down what it carries, inside a buy point's trigger too, would pay
    // there unasked. Drawn or not: where a cafe table is cleared has no mark of its own.
    using Root::ShopProduction::Store::ProductTableController;
    ExpectApartAfterEveryPurchase([&](const TellGap& tell) {
        std::vector<std::pair<std::string, Drive::Outline>> places;
        const auto add = [&](std::string_view kind, const Component& station) {
            for (const auto& component : station.GetObject().Components())
                if (const auto* trigger = dynamic_cast<const Collider*>(component.get());
                    trigger && trigger->IsTrigger() && trigger->IsEnabled())
                    places.emplace_back(fmt::format("{} {}", kind, SiteNameOf(station)),
                                        Drive::FootprintOf(*trigger));
        };
        for (const auto* dispenser : Scenes::FindAll<Dispenser>())
            if (dispenser->canPlayerTake)
                add("pickup", *dispenser);
        for (const auto* warehouse : Scenes::FindAll<WarehouseManufacturerController>())
            add("pickup", *warehouse);
        for (const auto* stacker : Scenes::FindAll<StackerController>())
            if (stacker->canPlayerPut)
                add("drop", *stacker);
        for (const auto* table : Scenes::FindAll<ProductTableController>())
            add("drop", *table);
        for (const auto* bin : Scenes::FindAll<TrashController>())
            add("bin", *bin);
        const float reach = Drive::PlayerReach();
        for (const auto* point : Scenes::FindAll<BuyPointController>()) {
            // A point swells while a body is inside, and holds it until it leaves the swollen trigger: so
            // one who crosses the point on the way to a pickup pays there too.
            const Drive::Mark buy{"buy", point->ProductionStructureId(), {}, SwollenTriggerOf(*point)};
            for (const auto& [name, trigger] : places) {
                const float gap = GapBetweenTriggers(buy, {"", name, {}, trigger});
                const std::string pair = fmt::format("buy {} and {}", buy.name, name);
                tell(pair, gap, 2 * reach);
            }
        }
    });
}

TEST_P(LotRulesTest, NoBodyStandsOnAnAdIslandAndInABuyPointAtOnce) {
    // A player stops on an island to be made its offer: inside a buy point too, they would pay there unasked.
    const std::vector<Drive::Mark> islands = RaiseEveryAdIsland();
    ASSERT_EQ(islands.size(), Root::Ads::AdIslandCreator::Instance().GetObject().Children().size());
    ExpectApartAfterEveryPurchase([&](const TellGap& tell) {
        for (const auto* point : Scenes::FindAll<BuyPointController>()) {
            const Drive::Mark buy{"buy", point->ProductionStructureId(), {}, SwollenTriggerOf(*point)};
            for (const Drive::Mark& island : islands) {
                const Vec2 at = Drive::MiddleOf(island.drawn);
                const std::string pair =
                    fmt::format("buy {} and the island at {:.1f}, {:.1f}", buy.name, at.x, at.y);
                tell(pair, GapBetweenTriggers(buy, island), 2 * Drive::PlayerReach());
            }
        }
    });
}

TEST_P(LotRulesTest, NoBuyPointLiesAcrossTheWayThroughADoor) {
    // Whoever comes out of a door, a little off its middle, and lets go of the stick a few steps further
    // stands still there: a buy point on that way would be paid for unasked.
    ExpectApartAfterEveryPurchase([&](const TellGap& tell) {
        for (const auto* door : Scenes::FindAll<Root::Environment::DoorController>())
            for (const auto* point : Scenes::FindAll<BuyPointController>()) {
                const Vec2 out = OnGround(door->outPoint->Position());
                const std::string pair = fmt::format("buy {} before the door at {:.1f}, {:.1f}",
                                                     point->ProductionStructureId(), out.x, out.y);
                tell(pair, GapToTheWayOut(*door, Drive::FootprintOf(point->Get<Collider>())),
                     Drive::PlayerReach());
            }
    });
}

TEST_P(LotRulesTest, EveryMarkIsReachedByWalkingStraightAtItFromTheOpenGround) {
    // A person aims by eye, a little off. The camera's visits to what is new would hold the character still.
    constexpr float Error = 12;
    Root::Camera::CameraScheduler::Block("test");
    std::set<std::pair<std::string, float>> seen;
    const auto checkNew = [&](std::string_view kind) {
        EXPECT_TRUE(CanWalkTo(OnGround(plan.playerStart)));
        for (const Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include))
            if (mark.kind == kind && seen.emplace(mark.name, Drive::MiddleOf(mark.drawn).x).second)
                ExpectOpenWaysTo(mark, Error);
    };
    BuyAll([&](const Site&, const BuyPointController&) { checkNew("buy"); });
    // A car waits at every pump.
    BringCarsToPumps();
    for (const std::string_view kind :
         {"holder", "fuel hole", "tank", "stand", "zone", "bin", "pickup", "drop", "island"})
        checkNew(kind);
}

TEST_P(LotRulesTest, NoNookOnThePlazaHoldsTheCharacterWhateverWayItPushes) {
    EXPECT_THAT(NooksBy(plan.Plaza()), testing::IsEmpty()) << "at the start";
    BuyAll([&](const Site& site, const BuyPointController&) {
        EXPECT_THAT(NooksBy(plan.Plaza()), testing::IsEmpty())
            << site.structureId << " " << site.ProductionStructure()->CurrentLevel;
    });
}

TEST_P(LotRulesTest, APushStraightAtACornerOnTheForecourtWalksRoundIt) {
    BuyAll();
    const auto cars = StandCarsAtPumps();
    Play("wait 0.1");
    const Rect forecourt{Content::SitePlan::IslandWest, plan.exitRow,
                         Content::SitePlan::IslandEast - Content::SitePlan::IslandWest,
                         plan.Plaza().Max().y - plan.exitRow};
    EXPECT_THAT(CornersThatStopAPushBy(forecourt), testing::IsEmpty());
}

TEST_P(LotRulesTest, TheCornersOfADoorwayAndOfACarAtAPumpAreWalkedRoundInOneDrag) {
    // A person who drags from beside a doorway at a place a step through it, or from beside a car waiting at
    // a pump at the ground between it and the pump and back, a little off, meets the end of the wall or of
    // the car on the way. They walk along it and round its corner without stopping, in no longer than
    // the shortest way round takes unhindered, along the curve that the aim off makes, and a few steps more.
    constexpr float Error = 12;
    constexpr float Step = 1.2f;
    constexpr float Open = Content::Templates::DoorwayWidth / 2 - Content::Models::WallThickness / 2;
    Root::Camera::CameraScheduler::Block("test");
    std::set<std::string> failed;
    std::string when = "the start";
    const auto walkRound = [&](const std::string& corner, Vec2 from, Vec2 to) {
        const float way = WayLength(from, to);
        if (!std::isfinite(way))
            return false;
        const Drive::Outline near{to + Vec2{-0.05f, -0.05f}, to + Vec2{0.05f, -0.05f},
                                  to + Vec2{0.05f, 0.05f}, to + Vec2{-0.05f, 0.05f}};
        const Drive::Mark place{"place", corner, near, near};
        for (const float aim : {-Error, Error})
            if (!WalksInto(place, from, aim, false,
                           (way / std::cos(radians(aim)) + 0.6f) / player->Stats().Speed) &&
                failed.insert(fmt::format("{} {}", corner, aim)).second)
                ADD_FAILURE() << corner << " after " << when << ": caught at " << caughtAt.x << ", "
                              << caughtAt.y << " on the way from " << from.x << ", " << from.y << " to "
                              << to.x << ", " << to.y << " aimed " << aim;
        return true;
    };
    // The cars' ends are walked round where a pump has been bought, and once all is.
    const auto survey = [&](bool withCars) {
        MapTheGround();
        for (const auto* door : Scenes::FindAll<Root::Environment::DoorController>()) {
            const Vec2 middle = OnGround(door->Position());
            const Vec2 in = Normalized(OnGround(door->innerPoint->Position()) - middle);
            const Vec2 along{in.y, -in.x};
            int walked = 0;
            for (const float side : {-1.f, 1.f})
                for (const float inwards : {-1.f, 1.f})
                    walked += walkRound(fmt::format("the doorway at {:.1f}, {:.1f}", middle.x, middle.y),
                                        middle + in * inwards * Step + along * side * (Open + 0.6f),
                                        middle - in * inwards * Step + along * side * (Open - PlayerRadius));
            EXPECT_GT(walked, 0) << "the doorway at " << middle.x << ", " << middle.y << " after " << when;
        }
        if (!withCars)
            return;
        const auto cars = StandCarsAtPumps();
        Play("wait 0.1");
        MapTheGround();
        for (const auto* pump : Scenes::FindAll<GasPumpController>()) {
            const Vec2 car = OnGround(pump->carPosition->Position());
            const Vec2 length = OnGround(pump->carPosition->Rotation() * Axis::Forward);
            Vec2 across = OnGround(pump->carPosition->Rotation() * Axis::Right);
            if (glm::dot(across, OnGround(pump->Position()) - car) < 0)
                across = -across;
            // The ground between the car and the island, a step in from the car's end, where the holders and
            // the fuel hole are served.
            const Volume island = pump->Get<Collider>().WorldVolume();
            const Vec3 side = AtHeight(car + across * (Content::Models::CarSize.x / 2));
            const float gap = GapBetween(Volume::Sphere(side + Axis::Up, 0.01f), island).distance;
            for (const float end : {-1.f, 1.f})
                for (const float out : {Step, 3 * Step}) {
                    const float half = Content::Models::CarSize.z / 2;
                    const Vec2 beside =
                        car + length * end * (half + out) + across * (Content::Models::CarSize.x / 2 - 0.5f);
                    const std::string corner = fmt::format("pump {}'s car, {} end", pump->number, end);
                    for (const float in : {1.f, 2 * half - 1})
                        if (const Vec2 between =
                                OnGround(side) + across * (gap / 2) + length * end * (half - in);
                            walkRound(corner, beside, between))
                            walkRound(corner, between, beside);
                }
            // A nozzle taken on the way would hold the character back at the next doorway.
            for (const auto& holder : pump->nozzleHolders)
                holder->ReleaseNozzle();
        }
        for (const auto& car : cars)
            car->Destroy();
        Play("wait 0.1");
    };
    survey(true);
    BuyAll([&](const Site& site, const BuyPointController&) {
        when = fmt::format("{} {}", site.structureId, site.ProductionStructure()->CurrentLevel);
        survey(site.structureId.starts_with("pump-"));
    });
    when = "all is bought";
    survey(true);
}

TEST_P(LotRulesTest, TheFuelLoopIsWalkedStraightFromMarkToMarkAtEveryLevel) {
    // A person aims by eye, right at it or a little off, at what the goal arrow points to next: the tanker's
    // stand, the tank's, the holder that the fuel tutorial asks for, and each pump's holders from its car's
    // side.
    constexpr float Error = 12;
    Root::Camera::CameraScheduler::Block("test");
    const Rect forecourt{Content::SitePlan::IslandWest, plan.exitRow,
                         Content::SitePlan::IslandEast - Content::SitePlan::IslandWest,
                         plan.entranceRow - plan.exitRow};
    const auto walkTheLoop = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const auto cars = StandCarsAtPumps();
        Play("wait 0.1");
        for (const std::string& gap : NarrowGapsOnTheForecourt(forecourt))
            ADD_FAILURE() << "a narrow gap between " << gap;
        // From the camera, a body a step short of a mark on the side it comes from already covers it.
        for (const Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include))
            if (mark.kind == "holder" || mark.kind == "tank") {
                float worst = 0;
                for (const Vec2& point : mark.drawn)
                    worst =
                        std::max(worst, Drive::DistanceOutside(mark.trigger, point + Vec2{0, -PlayerRadius}));
                EXPECT_LE(worst, Drive::PlayerReach() + 0.01f) << mark.name << " is seen covered short of it";
            }
        const auto tanker = MarkNamed("holder", "tanker");
        const auto tank = MarkNamed("tank", "gas-tank-1");
        const auto holder = MarkNamed("holder", "pump-1 nozzle 1");
        // Its sale and its upgrades lie off the ways from the start to the tanker and from the pump to the
        // tank, so that nobody pays for them on the way.
        if (const auto tankOnSale = MarkNamed("buy", "gas-tank-1"); tankOnSale && tanker && tank && holder) {
            const std::pair<Vec2, Vec2> ways[] = {
                {OnGround(plan.playerStart), Drive::MiddleOf(tanker->drawn)},
                {Drive::MiddleOf(holder->drawn), Drive::MiddleOf(tank->drawn)}};
            for (const auto& [from, to] : ways)
                for (float along = 0; along <= 1; along += 0.01f)
                    EXPECT_GT(Drive::DistanceOutside(tankOnSale->trigger, glm::mix(from, to, along)),
                              Drive::PlayerReach())
                        << "the tank's sale on the way from " << from.x << ", " << from.y;
        }
        // Where the first pump was bought, the tank is sold next, and then the tanker's nozzle is taken.
        if (const auto tankOnSale = MarkNamed("buy", "gas-tank-1")) {
            const auto* first = FirstWhere(Scenes::FindAll<Site>(Inactive::Include),
                                           [](auto* s) { return s->structureId == "pump-1"; });
            const Vec2 sale = OnGround(first->buyPoint->Position());
            for (const float aim : {-Error, 0.f, Error}) {
                EXPECT_TRUE(WalksInto(*tankOnSale, sale, aim)) << "to the tank's sale " << aim;
                if (tanker)
                    EXPECT_TRUE(WalksInto(*tanker, Drive::MiddleOf(tankOnSale->drawn), aim))
                        << "to the tanker " << aim;
            }
        }
        if (tanker && tank)
            for (const float aim : {-Error, 0.f, Error})
                EXPECT_TRUE(WalksInto(*tank, Drive::MiddleOf(tanker->drawn), aim)) << "to the tank " << aim;
        // Once the nozzle is taken, the tank's stand is walked at in one drag, from the middle of the
        // tanker's stand or from where its trigger meets one who comes from the start, with the thumb as far
        // off as a glance at the screen puts it. Nothing on the way slows the character down.
        if (tanker && tank) {
            const Vec2 corner = NearestCornerOf(tanker->trigger, OnGround(plan.playerStart));
            for (const Vec2& from : {Drive::MiddleOf(tanker->drawn), corner})
                for (const float aim : {-25.f, -12.f, 0.f, 12.f, 25.f})
                    EXPECT_TRUE(WalksIntoUnhindered(*tank, from, aim))
                        << "caught at " << caughtAt.x << ", " << caughtAt.y << " on the way to the tank from "
                        << from.x << ", " << from.y << " aimed " << aim;
        }
        if (tank && holder)
            for (const float aim : {-Error, 0.f, Error})
                EXPECT_TRUE(WalksInto(*holder, Drive::MiddleOf(tank->drawn), aim)) << "to the pump " << aim;
        for (const auto* pump : Scenes::FindAll<GasPumpController>()) {
            // Beside the car, level with its fuel hole.
            const Vec3 hole = pump->carPosition->ToWorld(Flat(Content::Models::CarFuelHolePoint));
            for (std::size_t i = 0; i < pump->nozzleHolders.size(); ++i) {
                const auto mark = MarkNamed("holder", fmt::format("pump-{} nozzle {}", pump->number, i + 1));
                for (const float aim : {-Error, 0.f, Error})
                    EXPECT_TRUE(mark && WalksInto(*mark, OnGround(hole) + Vec2{0, 0.5f}, aim))
                        << "from the car to pump " << pump->number << " nozzle " << i + 1 << " " << aim;
            }
        }
        for (const auto& car : cars)
            car->Destroy();
        Play("wait 0.1");
    };
    walkTheLoop("the start");
    int level = Root::Progress::LevelsManager::GetCurrentLevel();
    BuyAll([&](const Site& site, const BuyPointController&) {
        const bool isFuel = site.structureId.starts_with("pump-") || site.structureId == "gas-tank-1";
        if (isFuel || Root::Progress::LevelsManager::GetCurrentLevel() != level)
            walkTheLoop(fmt::format("{} {} at level {}", site.structureId,
                                    site.ProductionStructure()->CurrentLevel,
                                    Root::Progress::LevelsManager::GetCurrentLevel()));
        level = Root::Progress::LevelsManager::GetCurrentLevel();
    });
}

TEST_P(LotRulesTest, AdIslandsAndTheUpgradesZoneStandOffTheWaysOfTheFuelLoop) {
    // A player who stops on an island is made an offer, and one who lifts the thumb to aim again stops
    // often; one who walks over the upgrades zone has its panel opened. So no way between two marks of the
    // fuel loop, walked by eye right at the mark or a little off, crosses a place where an island may stand,
    // or the zone.
    constexpr float Error = 12;
    const auto& creator = Root::Ads::AdIslandCreator::Instance();
    const std::vector<Drive::Mark> islands = RaiseEveryAdIsland();
    ASSERT_EQ(islands.size(), creator.GetObject().Children().size());

    const auto checkTheLoop = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const auto cars = StandCarsAtPumps();
        Play("wait 0.1");
        std::vector<std::pair<std::string, Vec2>> stops{{"the start", OnGround(plan.playerStart)}};
        std::vector<Drive::Mark> offTheWays = islands;
        for (const Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include)) {
            if (mark.kind == "zone")
                offTheWays.push_back(mark);
            const bool isFuel =
                mark.name.starts_with("pump-") || mark.name.starts_with("gas-tank") || mark.name == "tanker";
            if (mark.kind == "holder" || mark.kind == "tank" || mark.kind == "fuel hole" ||
                (mark.kind == "buy" && isFuel))
                stops.emplace_back(fmt::format("{} {}", mark.kind, mark.name), Drive::MiddleOf(mark.drawn));
        }
        for (const auto* pump : Scenes::FindAll<GasPumpController>())
            stops.emplace_back(fmt::format("pump {}'s money", pump->number),
                               OnGround(pump->moneyProducer->Position()));
        for (const auto& [fromName, from] : stops)
            for (const auto& [toName, to] : stops)
                for (const float aim : {-Error, 0.f, Error}) {
                    if (from == to)
                        continue;
                    const float turn = radians(aim);
                    const Vec2 way = to - from;
                    const Vec2 aimed = from + Vec2{way.x * std::cos(turn) - way.y * std::sin(turn),
                                                   way.x * std::sin(turn) + way.y * std::cos(turn)};
                    for (const Drive::Mark& place : offTheWays) {
                        float nearest = INFINITY;
                        for (float along = 0; along <= 1; along += 0.02f)
                            nearest = std::min(
                                nearest, Drive::DistanceOutside(place.trigger, glm::mix(from, aimed, along)));
                        const Vec2 at = Drive::MiddleOf(place.drawn);
                        EXPECT_GT(nearest, Drive::PlayerReach())
                            << "the " << place.kind << " at " << at.x << ", " << at.y
                            << " lies on the way from " << fromName << " to " << toName << " " << aim;
                    }
                }
        // Yet one may appear while the player goes between the tank and the tanker.
        for (const auto& [name, stop] : stops)
            if (name == "tank gas-tank-1" || name == "holder tanker")
                EXPECT_TRUE(std::ranges::any_of(islands,
                                                [&](const Drive::Mark& island) {
                                                    const float distance =
                                                        Distance(Drive::MiddleOf(island.drawn), stop);
                                                    return distance >= creator.minRadius &&
                                                           distance <= creator.maxRadius;
                                                }))
                    << "no island may appear near the " << name;
        for (const auto& car : cars)
            car->Destroy();
        Play("wait 0.1");
    };
    checkTheLoop("the start");
    BuyAll([&](const Site& site, const BuyPointController&) {
        if (site.structureId.starts_with("pump-") || site.structureId == "gas-tank-1")
            checkTheLoop(fmt::format("{} {}", site.structureId, site.ProductionStructure()->CurrentLevel));
    });
}

TEST_P(LotRulesTest, BetweenAWaitingCarAndItsPumpAStepMeetsOnlyWhatItIsAimedAt) {
    // A person walks from the badge over the car to a holder's pad and back again, right at it or a little
    // off, and meets no other holder on the way, unless they walk over its pad. Straight from the pad to the
    // car, they come to the fuel hole as they leave the holder, with no place between where they would stand
    // served by neither, and they are served where the car seems to stop them. Along the ground between the
    // island and the car they meet no holder.
    constexpr float Error = 12;
    constexpr float ShortOfTheCar = 1.25f;
    BuyAll();
    const float reach = Drive::PlayerReach();
    for (const auto& task : BringCarsToPumps()) {
        const auto& pump = *task->GasPumpController;
        SCOPED_TRACE(fmt::format("pump {}", pump.number));
        const auto hole = MarkNamed("fuel hole", fmt::format("pump-{}", pump.number));
        ASSERT_TRUE(hole);
        // The middle of the car's pump side, the way out from it towards the island, and how far the island
        // stands off it.
        const Vec2 side = OnGround(pump.carPosition->ToWorld(Vec3(-Content::Models::CarSize.x / 2, 0, 0)));
        const Vec2 outward = Normalized(OnGround(pump.carPosition->Rotation() * Vec3(-1, 0, 0)));
        const Drive::Outline island = Drive::FootprintOf(pump.template Get<Collider>());
        float gap = 0;
        while (Drive::DistanceOutside(island, side + outward * gap) > 0 && gap < 5)
            gap += 0.01f;
        ASSERT_LT(gap, 5) << "the island does not stand before the car's side";
        for (std::size_t i = 0; i < pump.nozzleHolders.size(); ++i) {
            SCOPED_TRACE(fmt::format("nozzle {}", i + 1));
            const auto pad = MarkNamed("holder", fmt::format("pump-{} nozzle {}", pump.number, i + 1));
            ASSERT_TRUE(pad);
            const Vec2 padMiddle = Drive::MiddleOf(pad->drawn);
            const auto others = [&](Vec2 from, Vec2 to, float aim) {
                const Vec2 way = OnGround(FromYaw(aim) * AtHeight(to - from));
                const auto isWalkedOver = [&](const GasPumpHolderController* other) {
                    const auto index = std::ranges::find_if(pump.nozzleHolders,
                                                            [&](const auto& h) { return h.Get() == other; }) -
                                       pump.nozzleHolders.begin();
                    const auto otherPad =
                        MarkNamed("holder", fmt::format("pump-{} nozzle {}", pump.number, index + 1));
                    for (float along = 0; along <= 1; along += 0.02f)
                        if (Drive::DistanceOutside(otherPad->drawn, from + way * along) < PlayerRadius)
                            return true;
                    return false;
                };
                return Filtered(HoldersTouched(AtHeight(from), AtHeight(from + way)), [&](const auto* h) {
                    return h != pump.nozzleHolders[i].Get() && !isWalkedOver(h);
                });
            };
            for (std::size_t p = 0; p < hole->drawn.size(); p += 7)
                for (const float aim : {-Error, 0.f, Error}) {
                    const Vec2 at = hole->drawn[p];
                    EXPECT_THAT(others(at, padMiddle, aim), testing::IsEmpty())
                        << "to the pad from " << at.x << ", " << at.y << " aimed " << aim;
                    EXPECT_THAT(others(padMiddle, at, aim), testing::IsEmpty())
                        << "from the pad to " << at.x << ", " << at.y << " aimed " << aim;
                }

            const Vec2 towardsCar = Normalized(OnGround(pump.carPosition->Position()) - padMiddle);
            float unserved = 0, longest = 0;
            // The car stands a few steps away: a way that never meets its hole fails as one long strip.
            for (Vec2 at = padMiddle;
                 Drive::DistanceOutside(hole->trigger, at) >= reach && Distance(at, padMiddle) < 5;
                 at += towardsCar * 0.01f) {
                const bool isServed = Drive::DistanceOutside(pad->trigger, at) < reach;
                unserved = isServed ? 0 : unserved + 0.01f;
                longest = std::max(longest, unserved);
            }
            EXPECT_LE(longest, 0.1f) << "a strip between the pad and the car is served by neither";

            // The camera looks over the car at the pump, and its roof hides more than a unit of ground on
            // this side: one who carries the nozzle from the pad at the car stops where their feet meet its
            // drawn top, and the fuel hole takes the nozzle there, whether they walk straight out from the
            // island or at the car's middle.
            for (const Vec2& way : {-outward, towardsCar}) {
                const float out = glm::dot(padMiddle - side, outward);
                const Vec2 stop = padMiddle + way * ((out - ShortOfTheCar) / glm::dot(-way, outward));
                EXPECT_LT(Drive::DistanceOutside(hole->trigger, stop), reach)
                    << "stopped short of the car at " << stop.x << ", " << stop.y;
            }
        }

        // With empty hands, one who walks along the middle of the ground between the island and the car,
        // past either end of both, takes no nozzle.
        const float middle = gap / 2;
        const Vec2 along{outward.y, -outward.x};
        const Vec2 fromEnd = side + outward * middle - along * 3.f,
                   toEnd = side + outward * middle + along * 3.f;
        EXPECT_THAT(HoldersTouched(AtHeight(fromEnd), AtHeight(toEnd)), testing::IsEmpty())
            << "between the island and the car, " << middle << " out from the car";

        // A body pressed against the car at either corner of its pump side, from the end round to the side.
        for (const float end : {-1.f, 1.f})
            for (float turn = 0; turn <= 90; turn += 15) {
                const Vec3 corner = pump.carPosition->ToWorld(
                    Vec3(-Content::Models::CarSize.x, 0, end * Content::Models::CarSize.z) / 2.f);
                const Vec3 outward = pump.carPosition->Rotation() * (FromYaw(-end * turn) * Vec3(0, 0, end));
                const Vec2 at = OnGround(corner + outward * PlayerRadius);
                EXPECT_LT(Drive::DistanceOutside(hole->trigger, at), reach - 0.02f)
                    << "against the corner at " << at.x << ", " << at.y;
            }

        // Where the person stands at the hole, the badge is seen below their feet, not over their body.
        const Vec3 sight = Camera::Main()->GetObject().Forward();
        const Vec3 badge = task->CarController->FuelController()->actionIndicatorPosition->Position();
        const Vec2 badgeFeet = OnGround(badge + sight * (-badge.y / sight.y));
        for (const Vec2& at : hole->drawn)
            EXPECT_GE(glm::dot(at - badgeFeet, Normalized(OnGround(sight))), PlayerRadius)
                << "the badge is seen over a body standing at " << at.x << ", " << at.y;
    }
}

TEST_P(LotRulesTest, FromEveryPadThePumpsMoneyIsTakenWithoutMeetingAnotherHolder) {
    // A person who has hung a nozzle back walks from its pad at the pump's money, right at it or a little
    // off, until every banknote on it has come within reach, and then back to the pad. On neither way do they
    // meet another holder.
    constexpr float Error = 12;
    BuyAll();
    const float reach =
        Scenes::FindFirst<Root::Character::MoneyTaker>()->Get<Collider>().WorldVolume().radius;
    for (auto* pump : Scenes::FindAll<GasPumpController>()) {
        SCOPED_TRACE(fmt::format("pump {}", pump->number));
        MoneyProducerController& pile = *pump->moneyProducer;
        pile.Produce(1000);
        Play("wait 0.1");
        std::vector<Vec2> notes;
        for (const auto* note : pile.GetObject().FindAllInChildren<DollarController>())
            notes.push_back(OnGround(note->Position()));
        ASSERT_FALSE(notes.empty());
        // One who steps onto the money takes no nozzle.
        const Drive::Mark pad{"", "", {}, PadUnder(pile.GetObject())};
        ASSERT_GE(pad.trigger.size(), 3u);
        for (std::size_t i = 0; i < pump->nozzleHolders.size(); ++i)
            EXPECT_GE(GapBetweenTriggers(
                          pad, {"", "", {}, Drive::FootprintOf(pump->nozzleHolders[i]->Get<Collider>())}),
                      Drive::PlayerReach())
                << "a body on the money meets nozzle " << i + 1;
        const auto takesAll = [&](Vec2 at) {
            return std::ranges::all_of(notes, [&](Vec2 note) { return Distance(note, at) < reach; });
        };
        for (std::size_t i = 0; i < pump->nozzleHolders.size(); ++i) {
            const auto pad = MarkNamed("holder", fmt::format("pump-{} nozzle {}", pump->number, i + 1));
            ASSERT_TRUE(pad);
            const Vec2 from = Drive::MiddleOf(pad->drawn);
            // The other holders met on the way, by number; those of other pumps as 0.
            const auto others = [&](Vec2 start, Vec2 end) {
                std::vector<std::size_t> met;
                for (const auto* holder : HoldersTouched(AtHeight(start), AtHeight(end)))
                    if (holder != pump->nozzleHolders[i].Get())
                        met.push_back(std::ranges::find_if(pump->nozzleHolders,
                                                           [&](const auto& h) { return h.Get() == holder; }) -
                                      pump->nozzleHolders.begin() + 1);
                return met;
            };
            for (const float aim : {-Error, 0.f, Error}) {
                const Vec2 way = OnGround(FromYaw(aim) * AtHeight(OnGround(pile.Position()) - from));
                Vec2 at = from;
                for (float along = 0; along <= 1 && !takesAll(at); along += 0.01f)
                    at = from + way * along;
                EXPECT_TRUE(takesAll(at)) << "nozzle " << i + 1 << " aimed " << aim << " leaves money behind";
                EXPECT_THAT(others(from, at), testing::IsEmpty()) << "to the money from nozzle " << i + 1;
                EXPECT_THAT(others(at, from), testing::IsEmpty()) << "from the money to nozzle " << i + 1;
            }
        }
    }
}

TEST_P(LotRulesTest, AFullQueueLeavesAWayRoundItsTill) {
    BuyAll();
    auto& till = *Scenes::FindFirst<CashierDesk>();
    const Vec3 head = till.firstCustomersPosition->Position();
    const Vec3 step = till.secondCustomersPosition->Position() - head;
    for (float place = 0; place < 5; ++place)
        Scenes::Root().AddChild("Customer", head + step * place).Add<Collider>().SetBox({0.7f, 2, 0.7f});
    Play("wait 0.1");
    for (const float side : {-1, 1})
        EXPECT_TRUE(CanWalkTo(OnGround(head + step + Axis::Right * side))) << side;
}

TEST_P(LotRulesTest, CustomersPassATillClearOfThePlayerWhoMansIt) {
    BuyAll();
    // Where customers come from and go to on their way to and from a line.
    std::vector<Vec3> ends;
    for (const auto* shop : Scenes::FindAll<Root::ShopProduction::Store::ShopController>())
        ends.push_back(shop->shopEntryPoint->Position());
    for (const auto* table : Scenes::FindAll<ProductTableController>())
        for (const auto& slot : table->slots)
            ends.push_back(slot.pickupPoint->Position());
    for (const auto* seat : Scenes::FindAll<Root::Cafe::CafeTableSeatPlaceController>())
        ends.push_back(seat->seatPosition->Position());
    for (const auto* line : Scenes::FindAll<ParkingLineController>())
        ends.push_back(line->passengersGenerationPoint->Position());

    const WalkMesh& paths = NavigationGraph::Active()->Ground();
    const auto nearestApproach = [&](Vec3 from, Vec3 to, Vec2 point) {
        std::vector<Vec2> way = paths.FindPath(*paths.Nearest(OnGround(from)), OnGround(to));
        way.insert(way.begin(), OnGround(from));
        float nearest = INFINITY;
        for (std::size_t i = 1; i < way.size(); ++i) {
            const Vec2 along = way[i] - way[i - 1];
            const float t = Clamp01(dot(point - way[i - 1], along) / std::max(dot(along, along), 1e-6f));
            nearest = std::min(nearest, Distance(way[i - 1] + along * t, point));
        }
        return nearest;
    };
    for (const auto* till : Scenes::FindAll<CashierDesk>()) {
        SCOPED_TRACE(till->GetObject().Name());
        const Vec2 cashier = OnGround(till->interactionPointController->Position());
        const Vec3 head = till->firstCustomersPosition->Position();
        const Vec3 step = till->secondCustomersPosition->Position() - head;
        for (const Vec3& end : ends)
            for (int place = 0; place < till->maxQueue; ++place) {
                const Vec3 at = head + step * float(place);
                for (const auto& [from, to] : {std::pair{end, at}, std::pair{at, end}})
                    EXPECT_GE(nearestApproach(from, to, cashier), PlayerRadius + Engine::WalkAgent::Radius)
                        << "from " << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
            }
    }
}

TEST_P(LotRulesTest, CustomersWaitAtAShelfFarEnoughOutForWhoeverStocksItToWalkAway) {
    BuyAll();
    for (const auto* table : Scenes::FindAll<ProductTableController>()) {
        const SceneObject& shelf = *table->GetObject().Parent();
        const Footprint front = Footprint::Under(shelf.Get<Collider>().WorldVolume());
        for (const auto& slot : table->slots)
            EXPECT_GE(front.DistanceTo(OnGround(slot.pickupPoint->Position())) - Engine::WalkAgent::Radius,
                      2 * PlayerRadius)
                << shelf.Name() << ": a body before the shelf is shut in by those who wait there";
    }
}

TEST_P(LotRulesTest, EveryHoseReachesAndEveryHolderHasAWayOfItsOwn) {
    BuyAll();
    const auto& tank = *Scenes::FindFirst<GasTankHelperController>();
    const auto& tanker = *tank.nozzleController->Holder();
    EXPECT_LT(Distance(tanker.defaultPosition->Position(), tank.gasTank->nozzlePosition->Position()), 8);
    EXPECT_THAT(HoldersTouched(tank.gasTankerCarPoint->Position(), tank.gasTankPoint->Position()),
                testing::ElementsAre(&tanker));

    float tankerToCar = INFINITY;
    for (const auto* pump : Scenes::FindAll<GasPumpController>()) {
        SCOPED_TRACE(pump->number);
        const Vec3 hole = pump->carPosition->ToWorld(Content::Models::CarNozzlePoint);
        EXPECT_LT(Distance(hole, pump->Position()),
                  Distance(pump->carPosition->Position() + Axis::Up * hole.y, pump->Position()));
        tankerToCar = std::min(tankerToCar, Distance(hole, tanker.defaultPosition->Position()));

        // Along the car, and then straight up to the holder.
        const Vec3 atHole = hole - South * 0.3f;
        for (const auto& holder : pump->nozzleHolders) {
            const Vec3 before{holder->Position().x, 0, atHole.z};
            EXPECT_LT(Distance(hole, holder->defaultPosition->Position()), 8);
            EXPECT_THAT(HoldersTouched(atHole, before), testing::IsEmpty());
            EXPECT_THAT(HoldersTouched(before, holder->Position()), testing::ElementsAre(holder.Get()));
        }
        if (pump->number == 1)
            EXPECT_TRUE(pump->HolderOf(CarFuelType::Blue) && pump->HolderOf(CarFuelType::Red));
    }
    EXPECT_LT(tankerToCar, tanker.warningDistance);

    // Between the pump and its car, a body is served by the one or the other.
    for (const auto& task : BringCarsToPumps()) {
        const Volume hole = task->CarController->FuelController()->Get<Collider>().WorldVolume();
        for (const auto& holder : task->GasPumpController->nozzleHolders)
            EXPECT_GE(GapBetween(hole, holder->Get<Collider>().WorldVolume()).distance, 2 * PlayerRadius)
                << "pump " << task->GasPumpController->number << " " << holder->GetObject().Name();
    }
}

TEST_P(LotRulesTest, ThereIsRoomForTwoWhereverTwoComeTogetherAndEveryPileHasItsOwnId) {
    BuyAll();
    EXPECT_EQ(CountIn<Root::ToiletProduction::ToiletStallController>("toilet-room-1"), 2u);
    EXPECT_GE(CountIn<ParkingLineController>("parking-1"), 2u);
    for (const auto* table : Scenes::FindAll<Root::Cafe::CafeTableController>())
        EXPECT_EQ(table->seats.size(), 2u);
    for (const auto* table : Scenes::FindAll<ProductTableController>()) {
        EXPECT_GE(table->slots.size(), 2u);
        for (const auto& slot : table->slots)
            EXPECT_EQ(slot.producer->GetCapacity(), 3);
    }
    EXPECT_EQ(cars->deliveryTableController->HaveFreePlace(), GetParam().hasDriveThrough);

    std::set<std::string> ids{""};
    for (const auto* pile : Scenes::FindAll<MoneyProducerController>())
        EXPECT_TRUE(ids.insert(pile->id).second) << pile->id;
}

TEST_P(LotRulesTest, AWorkerWhoHasArrivedStandsInTheTriggerThatServesThem) {
    BuyAll();
    // Each station with the place that workers are sent to.
    std::vector<std::pair<const Component*, Vec3>> stops;
    for (const auto* dispenser : Scenes::FindAll<Dispenser>()) {
        const bool isOfStall = dispenser->productType == Root::ItemTypes::ToiletTrash;
        stops.emplace_back(dispenser, isOfStall ? dispenser->Position() : dispenser->producer->Position());
    }
    for (const auto* stacker : Scenes::FindAll<StackerController>())
        if (stacker->canWorkerPut)
            stops.emplace_back(stacker, stacker->producer->Position());
    for (const Component* station : Scenes::FindAll<Component>())
        if (dynamic_cast<const TrashController*>(station) ||
            dynamic_cast<const WarehouseManufacturerController*>(station) ||
            dynamic_cast<const ProductTableController*>(station))
            stops.emplace_back(station, station->Position());

    const WalkMesh& paths = NavigationGraph::Active()->Ground();
    for (const auto& [station, target] : stops) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", station->GetObject().Name(), target.x, target.z));
        const Vec2 end = paths.FindPath(*paths.Nearest(OnGround(plan.playerStart)), OnGround(target)).back();
        EXPECT_LT(Distance(AtHeight(end), target), 1);
        EXPECT_EQ(Footprint::Under(station->Get<Collider>().WorldVolume()).DistanceTo(end), 0);
    }
}

TEST_P(LotRulesTest, CarsComeAndGoOutOfSightAndTheLandNeverEndsInView) {
    // The camera keeps its angle, so what it sees moves with the player.
    Root::Camera::CameraScheduler::Block("test");
    Play("wait 5");
    const View view = Camera::Main()->GetView();
    const auto isSeenFrom = [&](Vec2 stand, Vec3 point) {
        const Vec3 pixel = view.ToScreen(point - AtHeight(stand) + Flat(player->Position()));
        return pixel.z > 0 && ScreenRect().Contains(pixel);
    };

    const Rect land = Content::LandOf(plan);
    for (const auto& end : {cars->trainGenerationPoint, cars->fuelGenerationPoint, cars->exitPoint}) {
        const Vec3 half = Flat(Content::Models::CarSize) / 2.f;
        const Bounds car{end->Position() - half,
                         end->Position() + half + Axis::Up * Content::Models::CarSize.y};
        bool isSeen = false;
        for (float z = playerArea.y; z <= playerArea.Max().y; z += 0.5f)
            for (const Vec3& corner : CornersOf(car))
                isSeen = isSeen || isSeenFrom({end->Position().x, z}, corner);
        EXPECT_FALSE(isSeen) << end->Name();

        // The camera goes to see some cars as they appear.
        if (end != cars->exitPoint)
            EXPECT_FALSE(isSeenFrom(OnGround(end->Position()), {end->Position().x, 0, land.Max().y}))
                << end->Name();
    }
    EXPECT_FALSE(isSeenFrom(playerArea.Min(), {playerArea.x, 0, land.y}));
}

INSTANTIATE_TEST_SUITE_P(Maps, LotRulesTest,
                         testing::Values(Lot{"inception", Content::DesignPlan::Site, false},
                                         Lot{"second_map", Content::SecondPlan::Site, true}),
                         [](const auto& lot) { return std::string(lot.param.mapId); });
