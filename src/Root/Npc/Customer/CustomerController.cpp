/*
 * Backs a walking customer with one state object for each kind of visit and with the components
 * that those states work through. OnStart fetches the carry controller and the body, so carrying,
 * blocking and completing a task must come after it. Blocking and unblocking swap the body's
 * constraints, and completing a task also calls DenyAll on the carry controller.
 */
#include "Root/Npc/Customer/CustomerController.h"

#include "Engine/Physics/RigidBody.h"
#include "Root/Common/Tags.h"
#include "Root/Npc/Customer/States/CustomerCafeState.h"
#include "Root/Npc/Customer/States/CustomerGoToExitState.h"
#include "Root/Npc/Customer/States/CustomerHotDogsState.h"
#include "Root/Npc/Customer/States/CustomerShopState.h"
#include "Root/Npc/Customer/States/CustomerToiletState.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/UI/SceneUI/EmojiType.h"

namespace Root::Npc::Customer {

using namespace Customer::States;

CustomerController::CustomerController()
    : _states(Common::MakeStates<CustomerShopState, CustomerGoToExitState, CustomerHotDogsState,
                                 CustomerToiletState, CustomerCafeState>()) {}

void CustomerController::OnStart() {
    _carryController = Get<Worker::WorkerCarryController>();
    _rigidbody = Get<RigidBody>();
}

void CustomerController::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(Root::Tags::Player))
        ShowEmoji(UI::SceneUI::EmojiType::TouchedCustomer);
}

void CustomerController::AssignTag(std::string_view tag) {
    // A tag that is already there isn't added again, so Tags holds no duplicates.
    if (!Contains(_tags, tag))
        _tags.emplace_back(tag);
}

Worker::WorkerCarryController& CustomerController::CarryController() const {
    return *_carryController;
}

void CustomerController::BlockAnyMovement() {
    _rigidbody->constraints = Constraints::FreezeAll;
}

void CustomerController::UnblockAnyMovement() {
    // Rotation stays frozen, so physics can move the customer but not tip it over.
    _rigidbody->constraints = Constraints::FreezeRotation;
}

void CustomerController::CompleteCurrentTask() {
    CarryController().DenyAll();
    EntityController::CompleteCurrentTask();
}

} // namespace Root::Npc::Customer
