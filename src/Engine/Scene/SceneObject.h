#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// A node of the scene: a transform, children and components.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// Counts up in the order in which objects are made.
    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    SceneObject& SetName(std::string_view name);
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    SceneObject& SetTag(std::string_view tag);
    Layer GetLayer() const { return _layer; }
    SceneObject& SetLayer(Layer layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// True when the object and all above it are switched on.
    bool IsActive() const { return _isActive; }
    /// Components wake, and are enabled or disabled, before this returns.
    SceneObject& SetActive(bool active);
    /// The object, its components and its children go at the end of the frame. What they own ends now.
    void Destroy();

    /// Null only for the scene's root.
    SceneObject* Parent() const { return _parent; }
    /// The list changes when a child is added or moved away: copy it to do that in a loop.
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject& AddChild(std::string_view name, Vec3 localPosition = {}, Vec3 localEuler = {});
    void SetParent(SceneObject& parent, Keep keep = Keep::World);
    /// The first object of that name below this one, active or not, or null.
    SceneObject* FindChild(std::string_view name) const;
    /// True for the object itself, too.
    bool IsUnder(const SceneObject& ancestor) const;

    const Transform& Local() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(_local.rotation); }
    Vec3 LocalScale() const { return _local.scale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 angles) { return SetLocalRotation(FromEuler(angles)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    /// In the world. The scale is the product of those above, which `Matrix` gives exactly.
    const Transform& World() const { return Placed()._world; }
    const Mat4& Matrix() const { return Placed()._matrix; }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEuler(Vec3 angles) { return SetRotation(FromEuler(angles)); }

    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// While a scene or a copy is being built the component sleeps until all of it is wired. Otherwise it
    /// wakes at once, if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of that type or interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(Unwrap<T>(component)))
                return found;
        return nullptr;
    }

    /// The same, but throws `MissingReferenceError` when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found)
            ThrowMissingComponent(typeid(T));
        return *found;
    }

    /// Looks at this object and then above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Looks at this object, active or not, and then below it, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            if (inactive == Inactive::Include || _children[i]->_isActiveSelf)
                found = _children[i]->FindInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        const_cast<SceneObject*>(this)->Visit(inactive, [&](SceneObject& object) {
            for (const auto& component : object._components)
                if (auto* found = dynamic_cast<T*>(Unwrap<T>(component)))
                    all.push_back(found);
        });
        return all;
    }

    /// Calls the visitor with this object and then those below it, depth first. It must not move any of them.
    template <class Visitor>
    void Visit(Inactive inactive, Visitor&& visitor) {
        visitor(*this);
        for (SceneObject* child : _children)
            if (inactive == Inactive::Include || child->_isActiveSelf)
                child->Visit(inactive, visitor);
    }

private:
    friend class Component;
    friend class Stage;

    SceneObject(std::string_view name, SceneObject* parent, std::uint64_t id);

    /// Depends on `T` so that the casts above are compiled where `Component` is complete.
    template <class T>
    static std::conditional_t<sizeof(T) != 0, Component*, void>
    Unwrap(const std::unique_ptr<Component>& held) {
        return held.get();
    }

    const SceneObject& Placed() const {
        if (_isMoved)
            UpdateWorld();
        return *this;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void UpdateActivity();
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Transform _local;
    mutable Transform _world;
    mutable Mat4 _matrix;
    mutable bool _isMoved = true;
    bool _isActiveSelf = true;
    bool _isActive = true;
    Layer _layer;
    std::uint64_t _id;
    SceneObject* _parent;
    /// Owned: an object deletes its children.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _poseWatchers;
    std::string _name;
    std::string _tag;
};

} // namespace Engine
