/*
 * Keeps the tree of objects and what each takes from those above it: its place in the world and
 * whether it is active. Activity is worked out at once, after which the stage wakes, enables or
 * disables components. Places are worked out on demand: a change marks the object and all below
 * it, and the next read recomputes what it needs. Making children, adopting components and
 * destroying are left to the stage.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Slot.h"
#include "Engine/Scene/Stage.h"

#include <fmt/format.h>

namespace Engine {

SceneObject::SceneObject(std::string_view name, SceneObject* parent, std::uint64_t id)
    : _isActive(!parent || parent->_isActive), _id(id), _parent(parent), _name(name) {}

SceneObject::~SceneObject() {
    // Children go first, while this object's own components still exist.
    for (const SceneObject* child : _children)
        delete child;
}

SceneObject& SceneObject::SetName(std::string_view name) {
    _name = name;
    return *this;
}

SceneObject& SceneObject::SetTag(std::string_view tag) {
    _tag = tag;
    return *this;
}

SceneObject& SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    // The place has not changed, so this object's watchers are told directly and nothing is
    // marked.
    for (Component* watcher : _poseWatchers)
        watcher->OnMoved();
    return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
    if (active != _isActiveSelf) {
        _isActiveSelf = active;
        UpdateActivity();
    }
    return *this;
}

void SceneObject::UpdateActivity() {
    if (_isActive == (_isActiveSelf && (!_parent || _parent->_isActive)))
        return;
    // All flags are right before the first component hears of the change.
    Visit(Inactive::Skip, [](SceneObject& object) {
        // Parents are visited before their children, so the parent's flag is already the new one.
        // Children that are switched off are skipped with all below them: they were inactive and
        // stay so.
        object._isActive = object._isActiveSelf && (!object._parent || object._parent->_isActive);
    });
    Slot<Stage>().Refresh(*this);
}

void SceneObject::Destroy() {
    Slot<Stage>().Destroy(*this);
}

SceneObject& SceneObject::AddChild(std::string_view name, Vec3 localPosition, Vec3 localEuler) {
    SceneObject& child = Slot<Stage>().CreateChild(*this, name);
    child._local = {localPosition, FromEuler(localEuler)};
    return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (&parent == _parent || !IsAlive())
        return;
    if (parent.IsUnder(*this))
        throw InvalidOperationError(fmt::format("<{}> cannot be put under itself", _name));
    // Read before the links change. The read also clears the moved mark; were it still set,
    // `MarkMoved` below would return without telling the watchers.
    const Transform world = World();
    if (_parent)
        std::erase(_parent->_children, this);
    parent._children.push_back(this);
    _parent = &parent;
    if (keep == Keep::World)
        _local = {parent.ToLocal(world.position), glm::conjugate(parent.Rotation()) * world.rotation,
                  parent.World().Unscaled(world.scale, _local.scale)};
    MarkMoved();
    UpdateActivity();
    // The doomed parent marked only what was below it at the time, so a newcomer has to be doomed
    // by itself.
    if (!parent.IsAlive())
        Destroy();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : _children)
        if (SceneObject* found = child->_name == name ? child : child->FindChild(name))
            return found;
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_local.position, position) != position)
        MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_local.rotation, rotation) != rotation)
        MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.scale, scale) != scale)
        MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // The topmost object undoes its transform first, then each one below. With offsets alone, a
    // parent at x = 10 and a child at 2 inside it, world x = 15 becomes 5, then 3.
    return _local.InversePoint(_parent ? _parent->ToLocal(worldPoint) : worldPoint);
}

void SceneObject::UpdateWorld() const {
    if (_parent) {
        // This call also brings the parent's `_matrix` up to date, which the next line reads
        // directly.
        const Transform& above = _parent->World();
        _matrix = _parent->_matrix * _local.Matrix();
        _world = {Vec3(_matrix[3]), above.rotation * _local.rotation, above.scale * _local.scale};
    } else {
        _matrix = _local.Matrix();
        _world = _local;
    }
    _isMoved = false;
}

void SceneObject::MarkMoved() {
    // Whatever is below a moved object is marked already.
    if (std::exchange(_isMoved, true))
        return;
    for (Component* watcher : _poseWatchers)
        watcher->OnMoved();
    for (SceneObject* child : _children)
        child->MarkMoved();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The list must own the component by now, since this may call `Awake`, which may add more. The
    // reference survives a growing list, as the list holds pointers.
    Slot<Stage>().Adopt(attached, *this);
    return attached;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingReferenceError(fmt::format("<{}> has no {}", _name, TypeName(type)));
}

} // namespace Engine
