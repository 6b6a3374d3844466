#pragma once

#include "Engine/Core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType, bool wasSet);

/// A checked handle. One to something destroyed reads as none, and using it throws `MissingReferenceError`.
/// `T` may be only declared where a handle is stored, copied, tested or compared with another.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? object->Life() : Lifeline()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The object, or null.
    T* Get() const { return _lifeline.Exists() ? _object : nullptr; }
    explicit operator bool() const { return _lifeline.Exists(); }

    T* operator->() const {
        if (!_lifeline.Exists()) [[unlikely]]
            ThrowMissingReference(typeid(T*), _object != nullptr);
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// Handles are equal when they were made from the same object, also after it is gone.
    bool operator==(const Ref& other) const { return _lifeline == other._lifeline; }
    bool operator==(const T* other) const { return other ? _lifeline == other->Life() : !*this; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};

} // namespace Engine
