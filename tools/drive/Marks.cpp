#include "drive/Marks.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Navigation/Footprint.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Root/Ads/AdIslandController.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/InteractionPointController.h"
#include "Root/Production/StackerController.h"
#include "Root/Production/TrashController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/UI/SceneUI/ActionIndicatorUIController.h"
#include "Root/UnitsUpgrades/PlayerUpgradesZoneController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Drive {

using namespace Engine;
using Root::GasProduction::CarFuellerController;
using Root::GasProduction::GasPumpHolderController;
using Root::Production::InteractionPointController;
using Root::UI::SceneUI::ActionIndicatorUIController;

namespace {

/// Whatever reaches higher than this is no mark on the ground but something that stands there.
constexpr float GroundTop = 0.3f;
/// A picture covers the ground where it is at least half opaque.
constexpr std::uint8_t Opaque = 128;
constexpr int PicturePixels = 64;

void AddMesh(const MeshRenderer& renderer, std::vector<Vec2>& points) {
    if (!renderer.mesh)
        return;
    for (const Vertex& vertex : renderer.mesh->Vertices())
        points.push_back(OnGround(renderer.GetObject().ToWorld(vertex.position)));
}

/// The middles of the pixels that the picture covers, laid where its object lies.
void AddSprite(const SpriteRenderer& sprite, std::vector<Vec2>& points) {
    const SharedBitmap bitmap = sprite.picture.Rasterize(PicturePixels);
    if (!bitmap)
        return;
    const Rect area = sprite.Area();
    const auto toWorld = [&](int column, int row) {
        const Vec2 local{area.x + area.width * (float(column) + 0.5f) / float(bitmap->width),
                         area.y + area.height * (1 - (float(row) + 0.5f) / float(bitmap->height))};
        return OnGround(sprite.GetObject().ToWorld(Vec3(local, 0)));
    };
    for (int row = 0; row < bitmap->height; ++row)
        for (int column = 0; column < bitmap->width; ++column)
            if (bitmap->pixels[std::size_t(4 * (row * bitmap->width + column) + 3)] >= Opaque)
                points.push_back(toWorld(column, row));
}

bool LiesLow(const Bounds& bounds) {
    return bounds.max.y < GroundTop;
}

bool LiesLow(const MeshRenderer& renderer) {
    return LiesLow(
        Bounds{renderer.mesh->Min(), renderer.mesh->Max()}.Transformed(renderer.GetObject().Matrix()));
}

bool HoldsTrigger(const SceneObject& object) {
    const auto* collider = object.Find<Collider>();
    return collider && collider->IsTrigger();
}

/// What lies flat on the ground at and below the object, leaving out what is below another trigger: that
/// is another station's mark.
std::vector<Vec2> GroundDrawnUnder(SceneObject& top, Hidden hidden) {
    std::vector<Vec2> points;
    const Inactive inactive = hidden == Hidden::Include ? Inactive::Include : Inactive::Skip;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (&object != &top && HoldsTrigger(object))
            return;
        // Flat marks cast no shadow; what is put down on them does.
        if (const auto* mesh = object.Find<MeshRenderer>();
            mesh && mesh->mesh && !mesh->castsShadow && LiesLow(*mesh))
            AddMesh(*mesh, points);
        if (const auto* sprite = object.Find<SpriteRenderer>();
            sprite && !sprite->facesCamera && LiesLow(sprite->GetBounds()))
            AddSprite(*sprite, points);
        for (SceneObject* child : object.Children())
            if (inactive == Inactive::Include || child->IsActiveSelf())
                visit(*child);
    };
    visit(top);
    return points;
}

/// Of a model that stands on the ground: the ground it covers, seen from above.
std::vector<Vec2> ModelOn(const SceneObject& object) {
    std::vector<Vec2> points;
    if (const auto* mesh = object.Find<MeshRenderer>())
        AddMesh(*mesh, points);
    return points;
}

Collider* TriggerOn(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsTrigger())
            return collider;
    return nullptr;
}

/// Whether a body of the radius, its centre there, would stand clear of everything solid.
bool IsClear(Vec2 point, float radius) {
    return std::ranges::none_of(Physics::AllColliders(), [&](const Collider* collider) {
        return !collider->IsTrigger() && collider->IsEnabled() && !collider->HasTag(Root::Tags::Player) &&
               collider->Bounds().max.y > GroundTop &&
               Footprint::Under(collider->WorldVolume()).DistanceTo(point) < radius;
    });
}

/// A badge that hangs over a station is aimed at, by a person, with the character's body: it counts as drawn
/// on the ground where the character can stand so that its body, from the feet to the top of the head, is
/// seen under the badge's middle, or else right behind the badge.
std::vector<Vec2> GroundUnderBadge(Vec3 badge) {
    const auto* player = Scenes::FindFirst<Root::Character::Player>();
    const Ref<Camera> camera = Camera::Main();
    if (!player || !camera)
        return {};
    const Collider& body = player->Get<Collider>();
    const float radius = body.WorldVolume().radius, height = body.Bounds().max.y - player->Position().y;
    const Vec3 sight = camera->GetObject().Forward();
    if (sight.y >= 0)
        return {};
    const Vec2 across = RightOf(Normalized(OnGround(sight))) * radius;
    std::vector<Vec2> points;
    constexpr int Steps = 40;
    for (int step = 0; step <= Steps; ++step) {
        const float y = height * float(step) / Steps;
        const Vec2 middle = OnGround(badge + sight * ((y - badge.y) / sight.y));
        for (const float side : {-1.f, 0.f, 1.f})
            if (const Vec2 point = middle + across * side; IsClear(point, radius))
                points.push_back(point);
    }
    // A badge over a roof, with no ground behind it where a body would meet it, is seen at the feet of a
    // person who stands just beyond what it hangs over: that is where it asks them to go.
    const Vec2 away = Normalized(OnGround(sight)) * radius;
    const Vec2 feet = OnGround(badge + sight * (-badge.y / sight.y));
    for (float beyond = 0; points.empty() && beyond < 3; beyond += 0.05f)
        if (const Vec2 start = feet + Normalized(away) * beyond; IsClear(start, radius))
            for (const float along : {0.f, 0.5f, 1.f})
                for (const float side : {-1.f, 0.f, 1.f})
                    if (const Vec2 point = start + away * along + across * side; IsClear(point, radius))
                        points.push_back(point);
    return points;
}

std::string SiteOf(const SceneObject& object) {
    const auto* site = object.FindInParents<Root::StructureUpgrades::ProductionStructureUnlockController>();
    return site ? site->structureId : object.Name();
}

class Survey {
public:
    explicit Survey(Hidden hidden) : _hidden(hidden) {}

    std::vector<Mark> Take() {
        AddFuel();
        AddFuelHoles();
        AddBuyPoints();
        AddStands();
        AddAll<Root::Production::TrashController>("bin");
        AddIslands();
        AddAll<Root::Production::Dispenser>("pickup");
        AddAll<Root::Production::StackerController>("drop");
        AddAll<Root::Production::WarehouseManufacturerController>("pickup");
        return std::move(_marks);
    }

private:
    void Add(std::string kind, std::string name, std::vector<Vec2> drawn, const Collider& trigger) {
        if (drawn.empty())
            return;
        _marks.push_back({std::move(kind), std::move(name), HullOf(std::move(drawn)), FootprintOf(trigger)});
    }

    /// A mark that the game switches on and off counts while it shows, or, with hidden ones, while what it
    /// belongs to is there.
    bool Counts(const SceneObject& object) const {
        return _hidden == Hidden::Include ? object.Parent() == nullptr || object.Parent()->IsActive()
                                          : object.IsActive();
    }

    /// Found by what it holds, since a nozzle learns its holder only when the holder starts.
    static const GasPumpHolderController* HolderOf(const Root::GasProduction::GasNozzleController& nozzle) {
        for (const auto* holder : Scenes::FindAll<GasPumpHolderController>(Inactive::Include))
            if (holder->nozzle.Get() == &nozzle)
                return holder;
        return nullptr;
    }

    void AddFuel() {
        for (const auto* pump : Scenes::FindAll<Root::GasProduction::GasPumpController>())
            for (std::size_t i = 0; i < pump->nozzleHolders.size(); ++i)
                if (const auto& holder = pump->nozzleHolders[i]; holder->GetObject().IsActive())
                    Add("holder", fmt::format("{} nozzle {}", SiteOf(pump->GetObject()), i + 1),
                        GroundDrawnUnder(holder->GetObject(), _hidden), *TriggerOn(holder->GetObject()));
        for (const auto* helper : Scenes::FindAll<Root::GasProduction::GasTankHelperController>()) {
            _taken.insert(helper->gasTankerCarPoint.Get());
            _taken.insert(helper->gasTankPoint.Get());
            if (const auto* holder = HolderOf(*helper->nozzleController);
                holder && Counts(helper->gasTankerCarPoint->GetObject()))
                Add("holder", "tanker", GroundDrawnUnder(helper->gasTankerCarPoint->GetObject(), _hidden),
                    *TriggerOn(holder->GetObject()));
            if (Counts(helper->gasTankPoint->GetObject()))
                Add("tank", SiteOf(helper->gasTank->GetObject()),
                    GroundDrawnUnder(helper->gasTankPoint->GetObject(), _hidden),
                    *TriggerOn(helper->gasTank->GetObject()));
        }
    }

    /// A car's fuel hole faces the pump, and the car hides it; its badge shows where it is.
    void AddFuelHoles() {
        using Root::Npc::CustomerCar::Tasks::CarFuelTask;
        for (const auto* hole : Scenes::FindAll<CarFuellerController>()) {
            const auto* task = dynamic_cast<const CarFuelTask*>(hole->car->CurrentTask().get());
            const Collider* trigger = TriggerOn(hole->GetObject());
            if (task && trigger && (_hidden == Hidden::Include || IsBadgeShown(*hole)))
                Add("fuel hole", SiteOf(task->GasPumpController->GetObject()),
                    GroundUnderBadge(hole->actionIndicatorPosition->Position()), *trigger);
        }
    }

    static bool IsBadgeShown(const CarFuellerController& hole) {
        return std::ranges::any_of(Scenes::FindAll<ActionIndicatorUIController>(), [&](const auto* badge) {
            return badge->Target() == hole.actionIndicatorPosition && badge->IsShown();
        });
    }

    void AddBuyPoints() {
        for (const auto* point : Scenes::FindAll<Root::StructureUpgrades::BuyPointController>())
            Add("buy", point->ProductionStructureId(), GroundDrawnUnder(point->GetObject(), Hidden::Skip),
                point->Get<Collider>());
    }

    void AddStands() {
        for (const auto* point : Scenes::FindAll<InteractionPointController>())
            if (!_taken.contains(point))
                Add(point->GetObject().Find<Root::UnitsUpgrades::PlayerUpgradesZoneController>() ? "zone"
                                                                                                 : "stand",
                    SiteOf(point->GetObject()), GroundDrawnUnder(point->GetObject(), _hidden),
                    point->Get<Collider>());
    }

    void AddIslands() {
        for (const auto* island : Scenes::FindAll<Root::Ads::AdIslandController>()) {
            std::vector<Vec2> stage;
            for (const SceneObject* child : island->GetObject().Children())
                if (child->IsActive() && child->Find<MeshRenderer>())
                    stage = ModelOn(*child);
            Add("island", island->GetObject().Name(), std::move(stage), island->Get<Collider>());
        }
    }

    template <class T>
    void AddAll(std::string_view kind) {
        for (const T* station : Scenes::FindAll<T>())
            if (const Collider* trigger = TriggerOn(station->GetObject()))
                Add(std::string(kind), SiteOf(station->GetObject()),
                    GroundDrawnUnder(station->GetObject(), _hidden), *trigger);
    }

    Hidden _hidden;
    std::set<const Component*> _taken;
    std::vector<Mark> _marks;
};

double Rounded(float value) {
    return std::round(double(value) * 1000) / 1000;
}

/// Rounding can bend an outline inward where it runs nearly straight, so the rounded points are hulled anew.
nlohmann::ordered_json ToJson(const Outline& outline) {
    std::vector<Vec2> grid;
    for (const Vec2& point : outline)
        grid.emplace_back(Rounded(point.x), Rounded(point.y));
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Vec2& point : HullOf(grid))
        points.push_back({Rounded(point.x), Rounded(point.y)});
    return points;
}

/// Twice the area of the triangle, positive when it turns left. Below this it counts as a straight line.
constexpr double Straight = 1e-7;

double Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return double(a.x - origin.x) * double(b.y - origin.y) - double(a.y - origin.y) * double(b.x - origin.x);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.f, 1.f) : 0;
    return Length(point - (a + along * t));
}

} // namespace

std::vector<Mark> SurveyMarks(Hidden hidden) {
    if (!Scenes::FindFirst<Root::Character::Player>())
        return {};
    return Survey(hidden).Take();
}

float PlayerReach() {
    const auto* player = Scenes::FindFirst<Root::Character::Player>();
    return player ? player->Get<Collider>().WorldVolume().radius : 0;
}

Outline FootprintOf(const Collider& collider) {
    const Footprint ground = Footprint::Under(collider.WorldVolume());
    const Vec2 right = RightOf(ground.forward) * ground.halfSize.x;
    const Vec2 forward = ground.forward * ground.halfSize.y;
    std::vector<Vec2> points;
    constexpr int Steps = 16;
    for (const Vec2& corner : {-right - forward, right - forward, right + forward, -right + forward}) {
        if (ground.rounding <= 0) {
            points.push_back(ground.center + corner);
            continue;
        }
        // Within the rounded corners, so that the outline never claims more than the trigger covers.
        for (int step = 0; step < Steps; ++step) {
            const float angle = 2 * Pi * float(step) / Steps;
            points.push_back(ground.center + corner +
                             ground.rounding * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return HullOf(points);
}

Outline HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    // The lower chain from left to right and then the upper one back.
    Outline hull(2 * points.size());
    std::size_t size = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (; size >= 2 && Cross(hull[size - 2], hull[size - 1], points[i]) <= Straight; --size) {
        }
        hull[size++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
        for (; size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= Straight; --size) {
        }
        hull[size++] = points[i];
    }
    hull.resize(size - 1);
    return hull;
}

float DistanceOutside(const Outline& outline, Vec2 point) {
    bool isInside = outline.size() >= 3;
    float nearest = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        isInside = isInside && Cross(a, b, point) >= 0;
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
    }
    return isInside ? 0 : nearest;
}

Vec2 MiddleOf(const Outline& outline) {
    Vec2 sum{0};
    for (const Vec2& point : outline)
        sum += point;
    return outline.empty() ? sum : sum / float(outline.size());
}

void PrintMarks(Driver& driver, Arguments& arguments) {
    arguments.End();
    if (!driver.HasStarted())
        driver.WaitWhileLoading();
    nlohmann::ordered_json marks = nlohmann::ordered_json::array();
    for (const Mark& mark : SurveyMarks())
        marks.push_back({{"kind", mark.kind},
                         {"name", mark.name},
                         {"drawn", ToJson(mark.drawn)},
                         {"trigger", ToJson(mark.trigger)}});
    driver.Print(nlohmann::ordered_json{{"playerRadius", Rounded(PlayerReach())}, {"marks", marks}}.dump());
}

} // namespace Drive
