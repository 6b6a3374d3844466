/*
 * Keeps one object for each slot type, under a number that lasts as long as the process, while the
 * table lasts as long as its engine. `Construction` guards the building of a slot, `Keep` then
 * records it by number and by age, and the destructor goes back through the ages.
 */
#include "Engine/Core/SlotTable.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Engine {

SlotTable* SlotTable::_current = nullptr;

SlotTable::SlotTable() {
    if (_current)
        throw InvalidOperationError("Another engine is still running in this process");
    _current = this;
}

SlotTable::~SlotTable() {
    while (!_byAge.empty()) {
        // Leaves both lists before its state dies at the end of the pass: its destructor finds no
        // slot of its own type, but still finds the older ones.
        const Entry youngest = std::move(_byAge.back());
        _byAge.pop_back();
        _byIndex[youngest.index] = nullptr;
    }
    _current = nullptr;
}

const std::vector<System*>& SlotTable::Systems() {
    if (!_newSystems.empty()) {
        _systems.insert(_systems.end(), _newSystems.begin(), _newSystems.end());
        _newSystems.clear();
        // Being stable, the sort keeps equal systems in the order of their first use.
        std::ranges::stable_sort(_systems, {}, &System::Order);
    }
    return _systems;
}

SlotTable::Construction::Construction(const std::type_info& type) {
    if (!_current)
        throw InvalidOperationError(TypeName(type) + " is used with no engine running");
    auto& building = _current->_underConstruction;
    // By address: the private states of two files can have one name, which is all that == compares.
    if (std::ranges::count(building, &type) > 0)
        throw InvalidOperationError(TypeName(type) + " is used by its own constructor");
    building.push_back(&type);
}

SlotTable::Construction::~Construction() {
    _current->_underConstruction.pop_back();
}

std::size_t SlotTable::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

// Called once the state is built, so slots that its constructor used are older and outlive it.
void SlotTable::Keep(std::size_t index, std::shared_ptr<void> state) {
    _byIndex.resize(std::max(_byIndex.size(), index + 1));
    _byIndex[index] = state.get();
    _byAge.push_back({index, std::move(state)});
}

} // namespace Engine
