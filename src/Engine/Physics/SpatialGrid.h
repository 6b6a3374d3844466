#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// Finds, among many boxes, those that overlap a given one. The ground plan is cut into square cells,
/// whose pattern repeats, so the world has no edge. Boxes are known by small numbers of the caller's choice.
class SpatialGrid {
public:
    /// Adds the box of that number, or moves it.
    void Place(int number, const Bounds& bounds);
    void Remove(int number);

    /// Calls `visit(number)` once for each box that overlaps. The grid must not change meanwhile.
    template <class Visit>
    void ForEachIn(const Bounds& bounds, Visit visit) const {
        for (const int number : _wide)
            if (_entries[number].bounds.Overlaps(bounds))
                visit(number);
        const Cells cells = CellsUnder(bounds);
        cells.ForEach([&](int x, int z) {
            for (const int number : _cells[Index(x, z)])
                if (_entries[number].bounds.Overlaps(bounds) &&
                    IsFirstShared(cells, _entries[number].cells, x, z))
                    visit(number);
        });
    }

private:
    static constexpr int Side = 64;
    static constexpr float CellSize = 3;
    /// Boxes over more cells than this, such as the ground, are kept in one list.
    static constexpr int MostCells = 48;

    /// A rectangle of cells, both ends included. A fresh one is empty.
    struct Cells {
        int left = 0, near = 0, right = -1, far = -1;

        bool operator==(const Cells&) const = default;
        bool IsWide() const { return (right - left + 1) * (far - near + 1) > MostCells; }

        void ForEach(auto visit) const {
            for (int z = near; z <= far; ++z)
                for (int x = left; x <= right; ++x)
                    visit(x, z);
        }
    };

    struct Entry {
        Bounds bounds;
        Cells cells;
    };

    static Cells CellsUnder(const Bounds& bounds);
    static int Index(int x, int z) { return (z & (Side - 1)) * Side + (x & (Side - 1)); }
    static bool IsFirstShared(const Cells& a, const Cells& b, int x, int z) {
        return Index(x, z) == Index(std::max(a.left, b.left), std::max(a.near, b.near));
    }

    void ForEachList(const Cells& cells, auto visit);

    std::vector<Entry> _entries;
    std::vector<std::vector<int>> _cells{Side * Side};
    std::vector<int> _wide;
};

} // namespace Engine
