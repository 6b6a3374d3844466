#pragma once

#include "Engine/Core/Census.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

struct ListenerBase : Census<ListenerBase> {
    Lifeline owner;
};

/// A list of listeners, each of which ends with its owner. A listener takes all the arguments or none.
///
///     LevelsManager::LevelUpEvent().Add(this, &Hud::OnLevelUp);
///     button->onClick.Add(this, [this] { Hide(); });
template <class... Args>
class Event {
public:
    template <class Callback>
        requires(!std::is_member_function_pointer_v<Callback>)
    void Add(const Object* owner, Callback callback) {
        auto listener = std::make_shared<Listener>();
        listener->owner = owner->Life();
        if constexpr (std::is_invocable_v<Callback&, Args...>)
            listener->callback = std::move(callback);
        else
            listener->callback = [callback = std::move(callback)](Args...) mutable { callback(); };
        EditableList().push_back(std::move(listener));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
            Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
        else
            Add(owner, [owner, method] { (owner->*method)(); });
    }

    /// Adds a listener that stays for as long as the engine does.
    template <class Callback>
    void AddDetached(Callback callback) {
        Add(&Detached(), std::move(callback));
    }

    /// Removes every listener of that owner.
    void Remove(const Object* owner) {
        std::erase_if(EditableList(), [&](const auto& listener) { return listener->owner == owner->Life(); });
    }

    void Clear() { _listeners.reset(); }

    /// Calls the listeners that are present now, in the order in which they were added. One that throws is
    /// logged, and does not keep the others from running.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> present = _listeners;
        if (!present)
            return;
        for (const auto& listener : *present)
            if (listener->owner.IsAlive())
                Guarded("a listener", [&] { listener->callback(args...); });
    }

private:
    struct Listener : ListenerBase {
        std::function<void(Args...)> callback;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    /// A raise that is under way keeps the list that it began with.
    List& EditableList() {
        if (_listeners.use_count() != 1)
            _listeners = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        std::erase_if(*_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace Engine
