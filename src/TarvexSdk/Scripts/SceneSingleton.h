#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk {

/// The base of a component `T` that exists once in a scene. Inactive objects count.
template <class T>
class SceneSingleton : public Component {
public:
    /// Throws `MissingReferenceError` when the scene has none.
    static T& Instance() {
        T* instance = Find();
        if (!instance)
            throw MissingReferenceError("The singleton reference to a " + TypeName(typeid(T)) +
                                        " does not found!");
        return *instance;
    }

    /// Null when the scene has none.
    static T* Find() {
        Ref<T>& reference = Slot<Cache>().reference;
        if (!reference)
            reference = Scenes::FindFirst<T>(Inactive::Include);
        return reference.Get();
    }

    static bool HasReference() { return Find() != nullptr; }

private:
    struct Cache {
        Ref<T> reference;
    };
};

} // namespace TarvexSdk
