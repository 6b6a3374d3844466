#pragma once

#include "Content/Prelude.h"
#include "Prototype/Cables/PhysicCable.h"

/// What the cable-and-plug prototype's scene is put together from.
namespace Content::Templates {

using Prototype::Cables::CableColor;
using Prototype::Cables::Connector;
using Prototype::Cables::PhysicCable;

/// The walker with its camera, hand and cursor. It steps over cables, which also pass through each other.
SceneObject& AddFirstPersonPlayer(SceneObject& parent, Vec3 position);

/// A socket that takes the cable end which is carried up to it. Plugs enter along its forward axis.
Connector& AddSocket(SceneObject& parent, Vec3 position, float yaw, CableColor color);

/// A cable with a plug to carry at its far end, laid out straight from a point along a heading. Its near end
/// is held fast there.
PhysicCable& AddHose(SceneObject& parent, Vec3 position, float yaw, int points, CableColor color);

/// A cable of the socket's colour with two plugs, one of them in the socket.
PhysicCable& AddPluggedCable(SceneObject& parent, Connector& socket, int points);

} // namespace Content::Templates
