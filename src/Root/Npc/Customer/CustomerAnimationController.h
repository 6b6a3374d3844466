/*
 * Gives customers an animation controller type of their own, with nothing added to the shared one.
 */
#pragma once

#include "Root/Npc/Common/CharacterAnimationController.h"

namespace Root::Npc::Customer {

class CustomerAnimationController : public Common::CharacterAnimationController {};

} // namespace Root::Npc::Customer
