#pragma once

#include "Engine/Navigation/Footprint.h"
#include "Root/Character/Player.h"
#include "Root/Prelude.h"

#include <map>
#include <typeindex>

namespace Drive {

using Engine::Collider;
using Engine::Component;
using Engine::Footprint;
using Engine::Ref;
using Engine::Vec2;

/// What a player sees of the loaded map. It is of use for as long as that scene lasts.
class Lot {
public:
    /// None while the scene is no map.
    static std::optional<Lot> Survey();

    bool IsLoaded() const { return bool(_player); }
    const Root::Character::Player& Player() const { return *_player; }
    const Root::Character::EntityCarryController& Hands() const { return _player->CarryController(); }
    Vec2 PlayerPoint() const { return Engine::OnGround(_player->Position()); }
    float PlayerRadius() const { return _playerRadius; }
    bool IsPlayerIn(const Collider& trigger) const;
    float DistanceTo(const Component& station) const;

    /// The active stations of a kind. The scene is searched once for each kind, so this misses whatever is
    /// made later.
    template <class T>
    std::vector<const T*> All() const {
        const auto [entry, isNew] = _stations.try_emplace(typeid(T));
        if (isNew)
            for (T* station : Engine::Scenes::FindAll<T>(Engine::Inactive::Include))
                entry->second.emplace_back(station);
        std::vector<const T*> active;
        for (const Ref<Component>& station : entry->second)
            if (station && station->IsActiveAndEnabled())
                active.push_back(static_cast<const T*>(station.Get()));
        return active;
    }

    /// The first of them, or null.
    template <class T>
    const T* First() const {
        const auto all = All<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Whether someone who stands there is in the way of cars that pass.
    bool IsOnLane(Vec2 point) const;

private:
    explicit Lot(Root::Character::Player& player);
    void MarkLanes();
    /// None beyond the lanes' bounds.
    std::optional<std::size_t> LaneCellAt(Vec2 point) const;

    Ref<Root::Character::Player> _player;
    float _playerRadius;
    mutable std::map<std::type_index, std::vector<Ref<Component>>> _stations;
    Engine::Rect _laneBounds;
    std::vector<bool> _laneCells;
};

/// The trigger on the station's own object. Throws `CommandError` when it has none.
Collider& TriggerOf(const Component& station);
Footprint GroundOf(const Collider& collider);

} // namespace Drive
