#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Physics/FixedJoint.h"
#include "Engine/Physics/Joint.h"
#include "Prototype/Prelude.h"

namespace Prototype::Cables {

enum class ConType { Male, Female };
enum class CableColor { White, Red, Green, Yellow, Blue, Cyan, Magenta };

/// A plug or a socket, on an object with a rigid body. A connection is the same seen from both sides.
class Connector : public Component {
public:
    ConType ConnectionType = ConType::Male;
    CableColor ConnectionColor = CableColor::White;
    /// The partner's body is kinematic for as long as a connection that this side made lasts.
    bool makeConnectionKinematic = false;
    /// The first collider of the object is disabled while there is a partner.
    bool hideInteractableWhenIsConnected = false;
    bool allowConnectDifrentCollor = false;
    /// The partner. One that a scene sets is connected when this starts.
    Ref<Connector> ConnectedTo;
    /// These three are optional.
    Ref<SceneObject> connectionPoint;
    Ref<MeshRenderer> collorRenderer;
    Ref<ParticleEmitter> sparksParticle;

    RigidBody& Rigidbody() const { return *_rigidbody; }
    Vec3 ConnectionPosition() const { return Contact().Position(); }
    Quat ConnectionRotation() const { return Contact().Rotation(); }
    Quat RotationOffset() const { return connectionPoint ? connectionPoint->LocalRotation() : NoRotation; }
    Vec3 ConnectedOutOffset() const { return Contact().Right(); }
    bool IsConnected() const { return bool(ConnectedTo); }
    bool IsConnectedRight() const { return ConnectedTo && ConnectedTo->ConnectionColor == ConnectionColor; }

    bool CanConnect(const Connector& second) const;
    /// Snaps `second` onto this one, whether it fits or not. Both leave their old partners first.
    void Connect(Ref<Connector> second);
    /// With `onlyThis`, only when that is the partner.
    void Disconnect(const Connector* onlyThis = nullptr);
    void SetAsConnectedTo(Connector& second);
    /// Turns and moves the object to face `target`, with its own contact point `distance` out from the
    /// target's.
    void LineUpWith(const Connector& target, float distance);

    void UpdateInteractableWhenIsConnected();
    void UpdateConnectorColor();
    static Color MaterialColor(CableColor color);

private:
    void Awake() override { _rigidbody = Get<RigidBody>(); }
    void Start() override;
    void OnDisable() override { Disconnect(); }

    const SceneObject& Contact() const { return connectionPoint ? *connectionPoint : GetObject(); }
    /// Whether `Connect` has made the connection, and not just a scene named it.
    bool IsJoined() const;
    Task<> IncorrectSparks();

    bool _wasConnectionKinematic = false;
    Ref<FixedJoint> _fixedJoint;
    Ref<RigidBody> _rigidbody;
    TaskHandle _incorrectSparksC;
};

} // namespace Prototype::Cables
