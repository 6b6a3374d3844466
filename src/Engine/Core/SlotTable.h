#pragma once

#include "Engine/Core/System.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The process state of one engine. Only one table exists at a time.
class SlotTable {
public:
    SlotTable();
    /// Destroys the slots, the youngest first.
    ~SlotTable();
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    template <class T>
    static T* Find() {
        const std::size_t index = IndexOf<T>();
        return _current && index < _current->_byIndex.size() ? static_cast<T*>(_current->_byIndex[index])
                                                             : nullptr;
    }

    template <class T>
    [[gnu::noinline]] static T& Create() {
        const Construction construction(typeid(T));
        auto state = std::make_shared<T>();
        _current->Keep(IndexOf<T>(), state);
        if constexpr (std::is_base_of_v<System, T>)
            _current->_newSystems.push_back(state.get());
        return *state;
    }

    /// The systems in their order. The list only changes when this is called.
    const std::vector<System*>& Systems();

private:
    /// Catches a slot that is asked for with no engine, or by its own constructor.
    struct Construction {
        explicit Construction(const std::type_info& type);
        ~Construction();
    };

    struct Entry {
        std::size_t index;
        std::shared_ptr<void> state;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    void Keep(std::size_t index, std::shared_ptr<void> state);

    static SlotTable* _current;
    std::vector<void*> _byIndex;
    std::vector<Entry> _byAge;
    std::vector<const std::type_info*> _underConstruction;
    std::vector<System*> _systems;
    std::vector<System*> _newSystems;
};

} // namespace Engine
