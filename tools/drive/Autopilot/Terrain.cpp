/*
 * Turns the colliders and cars around the player into a grid of costs, and searches it for the
 * cheapest way. Obstacles are painted larger by the player's radius, so that the search can treat
 * the player as a point. Both kinds of way run Explore and hand its chain of cells to Straighten,
 * which leaves only the corners that matter. The grid is a snapshot: it must be built again once
 * things have moved.
 */
#include "drive/Autopilot/Terrain.h"

#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Physics.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/TrashController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/UnitsUpgrades/PlayerUpgradesZoneController.h"
#include "drive/Autopilot/Traffic.h"

#include <queue>

namespace Drive {

using namespace Engine;
using namespace Root;

namespace {

constexpr float CellSize = 0.2f;

// What a unit of the way costs there, beyond its length.
constexpr float LaneCost = 0.3f;
// These come on top of the 1 that each unit costs anyway. A unit of scraping costs 41, so a free
// detour of up to 40 units is preferred to it.
constexpr std::uint8_t TightCost = 2, TrafficCost = 4, NuisanceCost = 8, ScrapeCost = 40, ShunnedCost = 60;
// The largest value a cell can hold, so no later paint replaces it.
constexpr std::uint8_t Wall = 255;

bool IsAtBodyHeight(const Bounds& bounds) {
    // A kerb 0.2 high is stepped over, and a sign that hangs at 2 is walked under; neither gets
    // onto the grid.
    return bounds.max.y > 0.25f && bounds.min.y < 1.8f;
}

/// Whether touching it would change what is in the player's hands, or on the screen.
bool IsShunned(const Collider& trigger, const Character::EntityCarryController& hands) {
    const auto* dispenser = trigger.Find<Production::Dispenser>();
    // Its meter fills under whoever is on it, walking or not, and then starts an ad.
    if (const auto* point = trigger.Find<StructureUpgrades::BuyPointController>())
        return point->IsAdMode();
    // The trash counts only while something is carried, so empty hands may cross it.
    return trigger.Find<GasProduction::GasPumpHolderController>() ||
           (dispenser && dispenser->canPlayerTake) ||
           trigger.Find<Production::WarehouseManufacturerController>() ||
           trigger.Find<UnitsUpgrades::PlayerUpgradesZoneController>() ||
           (trigger.Find<Production::TrashController>() && hands.HaveCarryObjects());
}

} // namespace

Terrain Terrain::OnWayTo(Vec2 place, const Lot& lot, const Collider* welcome) {
    constexpr float LongestDetour = 16;
    return {lot, place, LongestDetour, welcome};
}

Terrain Terrain::Nearby(const Lot& lot, const Collider* welcome) {
    return {lot, lot.PlayerPoint(), 8, welcome};
}

Terrain::Terrain(const Lot& lot, Vec2 towards, float margin, const Collider* welcome) : _lot(lot) {
    const Vec2 farCorner = glm::max(lot.PlayerPoint(), towards) + margin;
    // A corner at whole units keeps the cells at the same places in the world from one plan to the
    // next, wherever the player stands.
    _corner = glm::floor(glm::min(lot.PlayerPoint(), towards) - margin);
    _size = glm::ivec2((farCorner - _corner) / CellSize);
    _cells.resize(std::size_t(_size.x) * _size.y);

    // Infinite height leaves the overlap to the ground coordinates alone.
    const Bounds covered{AtHeight(_corner, -INFINITY), AtHeight(farCorner, INFINITY)};
    for (const Collider* collider : Physics::AllColliders()) {
        const Bounds bounds = collider->Bounds();
        // The welcome trigger is left out altogether: it costs nothing, and its ground still
        // counts as quiet.
        if (collider != welcome && covered.Overlaps(bounds) && IsAtBodyHeight(bounds) &&
            !collider->HasTag(Tags::Dollar) && !collider->GetObject().IsUnder(lot.Player().GetObject())) {
            if (collider->IsTrigger())
                AddTrigger(*collider);
            else
                AddSolid(*collider);
        }
    }
    AddTraffic();
}

void Terrain::AddTrigger(const Collider& trigger) {
    if (IsShunned(trigger, _lot.Hands())) {
        // Touching it costs 60 and coming close costs 8; where the two overlap, the higher cost
        // stays.
        Paint(GroundOf(trigger), 0.03f, ShunnedCost);
        Paint(GroundOf(trigger), 0.15f, NuisanceCost);
    }
    // A cost of 0 is not idle here: painting also marks the cells as no longer quiet, which holds
    // for every trigger.
    Paint(GroundOf(trigger), 0.15f, trigger.Find<GasProduction::CarFuellerController>() ? NuisanceCost : 0);
}

void Terrain::AddSolid(const Collider& solid) {
    const Footprint ground = GroundOf(solid);
    // People move on, or else can be squeezed past.
    if (solid.Find<WalkAgent>())
        return Paint(ground, 0.05f, NuisanceCost);
    // Three rings, from the outside in. For a player of radius 0.3, cells within 0.45 of the solid
    // are tight, within 0.28 they scrape, and within 0.18 they are wall. The negative margins
    // leave narrow gaps passable at a price, and keep a player who leans on a wall out of the
    // blocked cells.
    Paint(ground, 0.15f, TightCost);
    Paint(ground, -0.02f, ScrapeCost);
    Paint(ground, -0.12f, Wall);
}

void Terrain::AddTraffic() {
    for (const Footprint& ground : GroundAboutToBeDrivenOver())
        Paint(ground, 0.2f, TrafficCost);
    // A leaving car that is held up for three seconds is removed as stuck.
    for (const Footprint& ground : GroundThatDriversWatch())
        Paint(ground, 0.2f, TrafficCost);
}

void Terrain::Paint(const Footprint& footprint, float margin, std::uint8_t cost) {
    const float reach = _lot.PlayerRadius() + margin;
    // Both corners are clamped to the grid, so a footprint that sticks out is painted only where
    // it is inside. For one that lies wholly outside, the distance test below turns the edge cells
    // down.
    const glm::ivec2 first = ColumnAndRowAt(footprint.center - footprint.Reach() - reach);
    const glm::ivec2 last = ColumnAndRowAt(footprint.center + footprint.Reach() + reach);
    for (int row = first.y; row <= last.y; ++row)
        for (int cell = row * _size.x + first.x; cell <= row * _size.x + last.x; ++cell)
            if (footprint.DistanceTo(MiddleOf(cell)) < reach)
                _cells[cell] = {std::max(_cells[cell].cost, cost), false};
}

bool Terrain::IsQuiet(Vec2 point) const {
    return _cells[CellAt(point)].isQuiet && !_lot.IsOnLane(point);
}

std::vector<Vec2> Terrain::WayTo(const Footprint& target, float reach) const {
    return Straighten(Explore([&](Vec2 point) { return std::max(0.f, target.DistanceTo(point) - reach); }));
}

std::vector<Vec2> Terrain::WayToAny(const PlaceTest& isGood) const {
    // A test gives no distance to steer by, so each unfit cell counts as one cell away and the
    // search spreads by cost alone.
    const Search search = Explore([&](Vec2 point) { return isGood(point) ? 0 : CellSize; });
    // The search also names an end when nothing passed, so the end is tested once more.
    return isGood(MiddleOf(search.end)) ? Straighten(search) : std::vector<Vec2>{};
}

Terrain::Search Terrain::Explore(const std::function<float(Vec2)>& remaining) const {
    // Making more of the distance that is left finds a way that is nearly as good, much sooner.
    constexpr float Haste = 1.3f;
    const int start = CellAt(_lot.PlayerPoint());
    // A previous cell of -1 marks the start, which is where Straighten stops.
    Search search{std::vector(_cells.size(), INFINITY), std::vector(_cells.size(), -1), start};
    std::vector<bool> isSettled(_cells.size());
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
    open.emplace(search.costs[start] = 0, start);

    // Infinity makes the first settled cell the end for now. If the queue runs dry before anything
    // reaches 0, the end is the cell that came nearest.
    for (float least = INFINITY; !open.empty() && least > 0;) {
        const int cell = open.top().second;
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up, so entries that come out
        // after it is settled are stale.
        if (isSettled[cell])
            continue;
        isSettled[cell] = true;
        if (const float left = remaining(MiddleOf(cell)); left < least) {
            least = left;
            search.end = cell;
        }

        for (const glm::ivec2& step :
             {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int column = cell % _size.x + step.x, row = cell / _size.x + step.y;
            // Beyond the left or right edge this index would belong to another row, so it may be
            // used only after the range test that follows.
            const int next = row * _size.x + column;
            // Someone who has been pushed into a wall may walk out of it.
            if (column < 0 || column >= _size.x || row < 0 || row >= _size.y || isSettled[next] ||
                (_cells[next].cost == Wall && _cells[cell].cost != Wall))
                continue;
            // The cell being entered sets the price: on free ground a straight step costs 0.2 and
            // a diagonal one 0.28, and a straight step into a tight cell costs 0.6.
            const float cost = search.costs[cell] + Length(Vec2(step)) * CellSize * CostPerUnit(next);
            if (cost < search.costs[next]) {
                search.costs[next] = cost;
                search.previous[next] = cell;
                open.emplace(cost + Haste * remaining(MiddleOf(next)), next);
            }
        }
    }
    return search;
}

/// Goes back from the end, and cuts every corner that a straight line is no dearer than.
std::vector<Vec2> Terrain::Straighten(const Search& search) const {
    // The end is always in the list, so the result is never empty. The start is in it only when
    // the search also ends there.
    std::vector<Vec2> corners{MiddleOf(search.end)};
    int corner = search.end;
    for (int cell = corner; search.previous[cell] >= 0; cell = search.previous[cell]) {
        const int before = search.previous[cell];
        // What the search paid between the two cells. The allowance of 0.1 below absorbs the
        // difference between sampling a line and stepping through cells.
        const float costByCells = search.costs[corner] - search.costs[before];
        if (cell != corner && CostOfLine(MiddleOf(before), MiddleOf(corner)) > costByCells + 0.1f)
            corners.push_back(MiddleOf(corner = cell));
    }
    std::ranges::reverse(corners);
    return corners;
}

float Terrain::CostOfLine(Vec2 from, Vec2 to) const {
    // One and a half samples for each cell's length: a line of 1 unit gets 8. The two points must
    // differ, or the division by the steps below would be by zero.
    const int steps = int(std::ceil(Distance(from, to) / CellSize * 1.5f));
    float sum = 0;
    // The first cell is left out, as in the search, which charges only for cells that are entered.
    for (int step = 1; step <= steps; ++step)
        sum += CostPerUnit(CellAt(Lerp(from, to, float(step) / float(steps))));
    return sum * Distance(from, to) / float(steps);
}

float Terrain::CostPerUnit(int cell) const {
    return 1 + float(_cells[cell].cost) + (_lot.IsOnLane(MiddleOf(cell)) ? LaneCost : 0);
}

glm::ivec2 Terrain::ColumnAndRowAt(Vec2 point) const {
    // A point outside the grid gets the nearest edge cell, so the index is always valid.
    return glm::clamp(glm::ivec2((point - _corner) / CellSize), glm::ivec2(0), _size - 1);
}

int Terrain::CellAt(Vec2 point) const {
    const glm::ivec2 place = ColumnAndRowAt(point);
    return place.y * _size.x + place.x;
}

Vec2 Terrain::MiddleOf(int cell) const {
    return _corner + (Vec2(cell % _size.x, cell / _size.x) + 0.5f) * CellSize;
}

} // namespace Drive
