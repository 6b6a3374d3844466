#pragma once

namespace Root::Npc::Customer::Tasks {

/// Hot dogs that a cashier hands over one at a time.
struct HotDogsOrder {
    int HotDogsCount = 0;
    int AlreadyTakenCount = 0;

    int Remaining() const { return HotDogsCount - AlreadyTakenCount; }
    bool IsHandedOver() const { return Remaining() <= 0; }
};

} // namespace Root::Npc::Customer::Tasks
