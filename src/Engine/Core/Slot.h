#pragma once

#include "Engine/Core/SlotTable.h"

namespace Engine {

/// The engine's one `T`: built on first use and destroyed with the engine, so that a new engine over the same
/// save is a restart. A `T` that is a `System` takes part in the frame from then on.
template <class T>
T& Slot() {
    T* state = SlotTable::Find<T>();
    return state ? *state : SlotTable::Create<T>();
}

/// The engine's `T` if anything has used it, else null. For destructors, which must not build a slot.
template <class T>
T* FindSlot() {
    return SlotTable::Find<T>();
}

} // namespace Engine
