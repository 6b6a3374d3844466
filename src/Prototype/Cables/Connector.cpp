/*
 * Joins two connectors with one fixed joint and keeps the records of both sides in step. `Connect`
 * runs on the side that stays put: it frees both, moves the partner into place, holds the joint
 * and notes itself on the partner. `Disconnect` works from either side and passes the release on.
 * Differing colours do not stop `Connect`; they start a spark loop that lasts until the pair parts
 * or matches.
 */
#include "Prototype/Cables/Connector.h"

namespace Prototype::Cables {

void Connector::Start() {
    UpdateConnectorColor();
    // A partner that started first has made the connection already; a second one would hold on for ever.
    if (ConnectedTo && !IsJoined())
        Connect(std::exchange(ConnectedTo, nullptr));
}

// The joint sits on the side that ran `Connect`, so the other side has to ask its partner.
bool Connector::IsJoined() const {
    return _fixedJoint || (ConnectedTo && ConnectedTo->ConnectedTo == this && ConnectedTo->_fixedJoint);
}

bool Connector::CanConnect(const Connector& second) const {
    if (&second == this || IsConnected() || second.IsConnected() || ConnectionType == second.ConnectionType)
        return false;
    return allowConnectDifrentCollor || second.allowConnectDifrentCollor ||
           ConnectionColor == second.ConnectionColor;
}

void Connector::Connect(Ref<Connector> second) {
    if (!second) {
        Log::Warning({}, "Attempt to connect null");
        return;
    }
    Disconnect();
    // A partner that a scene has only named is no connection to undo.
    if (second->IsJoined())
        second->Disconnect();

    second->LineUpWith(*this, 0);
    _fixedJoint = Joint::Spare<FixedJoint>(GetObject());
    _fixedJoint->Connect(second->Rigidbody());
    second->SetAsConnectedTo(*this);

    // Read before the next step can overwrite it, since `Disconnect` puts this value back.
    _wasConnectionKinematic = second->Rigidbody().isKinematic;
    if (makeConnectionKinematic)
        second->Rigidbody().isKinematic = true;
    ConnectedTo = second;

    // A loop from an earlier connection may still be in its delay. It rereads the partner on
    // waking, so it serves the new one too.
    if (!_incorrectSparksC.IsRunning())
        _incorrectSparksC = Run(IncorrectSparks());
    UpdateInteractableWhenIsConnected();
}

void Connector::Disconnect(const Connector* onlyThis) {
    if (!ConnectedTo || (onlyThis && ConnectedTo != onlyThis))
        return;
    if (const Ref<FixedJoint> joint = std::exchange(_fixedJoint, nullptr))
        joint->Connect(nullptr);

    // Cleared before the partner is told, so that its answering call finds nothing to undo and the
    // recursion ends.
    const Ref<Connector> partner = std::exchange(ConnectedTo, nullptr);
    if (makeConnectionKinematic)
        partner->Rigidbody().isKinematic = _wasConnectionKinematic;
    partner->Disconnect(this);

    if (sparksParticle)
        sparksParticle->Clear();
    UpdateInteractableWhenIsConnected();
}

void Connector::SetAsConnectedTo(Connector& second) {
    ConnectedTo = second;
    // With `makeConnectionKinematic` set on this side too, its `Disconnect` writes this value
    // back.
    _wasConnectionKinematic = second.Rigidbody().isKinematic;
    UpdateInteractableWhenIsConnected();
}

void Connector::LineUpWith(const Connector& target, float distance) {
    // Turning comes first because it can swing the contact point. The body then moves by what the
    // contact still lacks: with the body at x 0, its contact at 0.5 and the goal at 2, it goes to
    // 1.5.
    GetObject().SetRotation(target.ConnectionRotation() * RotationOffset());
    const Vec3 goal = target.ConnectionPosition() + target.ConnectedOutOffset() * distance;
    GetObject().SetPosition(Position() + goal - ConnectionPosition());
}

void Connector::UpdateInteractableWhenIsConnected() {
    if (Collider* collider = Find<Collider>(); collider && hideInteractableWhenIsConnected)
        collider->SetEnabled(!IsConnected());
}

void Connector::UpdateConnectorColor() {
    if (collorRenderer)
        collorRenderer->color = MaterialColor(ConnectionColor);
}

Color Connector::MaterialColor(CableColor color) {
    switch (color) {
    case CableColor::White:
        return Colors::White;
    case CableColor::Red:
        return Colors::Red;
    case CableColor::Green:
        return Colors::Green;
    case CableColor::Yellow:
        return {1, 0.92156863f, 0.015686275f, 1};
    case CableColor::Blue:
        return Colors::Blue;
    case CableColor::Cyan:
        return {0, 1, 1, 1};
    case CableColor::Magenta:
        return {1, 0, 1, 1};
    }
    return Colors::Clear;
}

Task<> Connector::IncorrectSparks() {
    while (sparksParticle && IsConnected() && !IsConnectedRight()) {
        sparksParticle->Play();
        co_await Delay(Seconds(Random::Range(0.6f, 0.8f)));
    }
}

} // namespace Prototype::Cables
