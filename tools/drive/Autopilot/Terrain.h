#pragma once

#include "drive/Autopilot/Lot.h"

namespace Drive {

/// The ground around the player as it is at one moment, as a grid of what each step would cost.
class Terrain {
public:
    using PlaceTest = std::function<bool(Vec2)>;

    /// Both take a trigger that is not to be kept out of, or null.
    static Terrain OnWayTo(Vec2 place, const Lot& lot, const Collider* welcome);
    static Terrain Nearby(const Lot& lot, const Collider* welcome);

    /// The corners of the cheapest way to a place within `reach` of the target, or else as near as there is.
    std::vector<Vec2> WayTo(const Footprint& target, float reach) const;
    /// The same to the nearest place that passes the test; empty when there is none.
    std::vector<Vec2> WayToAny(const PlaceTest& isGood) const;
    /// Whether standing there sets nothing off, and holds no car up.
    bool IsQuiet(Vec2 point) const;

private:
    struct Cell {
        std::uint8_t cost = 0;
        bool isQuiet = true;
    };

    /// The cheapest way to each cell that a search has come to.
    struct Search {
        std::vector<float> costs;
        std::vector<int> previous;
        int end = 0;
    };

    /// Covers the ground between the player and `towards`, and `margin` around that.
    Terrain(const Lot& lot, Vec2 towards, float margin, const Collider* welcome);

    void AddTrigger(const Collider& trigger);
    void AddSolid(const Collider& solid);
    void AddTraffic();
    /// Covers the cells from which the player would come within `margin` of the footprint.
    void Paint(const Footprint& footprint, float margin, std::uint8_t cost);

    /// Ends at the first cell where `remaining` is 0, or at the one where it is least.
    Search Explore(const std::function<float(Vec2)>& remaining) const;
    std::vector<Vec2> Straighten(const Search& search) const;
    float CostOfLine(Vec2 from, Vec2 to) const;
    float CostPerUnit(int cell) const;

    int CellAt(Vec2 point) const;
    glm::ivec2 ColumnAndRowAt(Vec2 point) const;
    Vec2 MiddleOf(int cell) const;

    const Lot& _lot;
    Vec2 _corner;
    glm::ivec2 _size;
    std::vector<Cell> _cells;
};

} // namespace Drive
