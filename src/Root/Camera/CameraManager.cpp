/*
 * Holds the one event that the accessor hands to both subscribers and the raiser.
 */
#include "Root/Camera/CameraManager.h"

namespace Root::Camera {
namespace {

struct State {
    Event<> updatePosition;
};

} // namespace

Event<>& CameraManager::CameraUpdatePositionEvent() {
    return Slot<State>().updatePosition;
}

} // namespace Root::Camera
