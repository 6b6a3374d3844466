/*
 * Files each box's number in the list of every cell its ground rectangle covers, or in `_wide`
 * when it covers too many. `_entries` remembers those cells, so a move within them rewrites only
 * the bounds, and a removal visits just the lists that hold the number.
 */
#include "Engine/Physics/SpatialGrid.h"

namespace Engine {

void SpatialGrid::ForEachList(const Cells& cells, auto visit) {
    if (cells.IsWide())
        visit(_wide);
    else
        cells.ForEach([&](int x, int z) { visit(_cells[Index(x, z)]); });
}

void SpatialGrid::Place(int number, const Bounds& bounds) {
    if (number >= std::ssize(_entries))
        _entries.resize(number + 1);
    const Cells cells = CellsUnder(bounds);
    if (cells != _entries[number].cells) {
        Remove(number);
        ForEachList(cells, [&](std::vector<int>& list) { list.push_back(number); });
    }
    _entries[number] = {bounds, cells};
}

void SpatialGrid::Remove(int number) {
    if (number >= std::ssize(_entries))
        return;
    ForEachList(_entries[number].cells, [&](std::vector<int>& list) { std::erase(list, number); });
    _entries[number] = {};
}

SpatialGrid::Cells SpatialGrid::CellsUnder(const Bounds& bounds) {
    // Counting from far away keeps the numbers positive, and what fell out of the world within an int.
    constexpr float Far = 100'000;
    // `max` with 0 first also turns a NaN into 0. An `at` of 7 gives 100002, and -1 gives 99999.
    const auto cell = [](float at) { return int(std::min(std::max(0.f, at / CellSize + Far), 2 * Far)); };
    const int left = cell(bounds.min.x), near = cell(bounds.min.z);
    // Side cells in a row already meet each index once; more would visit lists twice.
    return {left, near, std::min(cell(bounds.max.x), left + Side - 1),
            std::min(cell(bounds.max.z), near + Side - 1)};
}

} // namespace Engine
