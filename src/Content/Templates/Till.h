#pragma once

#include "Content/Templates/Structure.h"
#include "Root/Production/CashierDesk.h"
#include "Root/Production/CustomerLogic/HotDogsCounter.h"

namespace Content::Templates {

/// Where the cashier's mark is: behind the counter (+Z), with the line before the register; or beside the
/// counter's left end (-X), with the line at its right end.
enum class CashierPlace { Behind, BesideLeftEnd };

/// Makes a till of `desk`, which is on the structure's first area: a counter of 2.8 x 1 with a tray for hot
/// dogs, a money pile behind it, the cashier's mark, and a line of five that runs 5 towards -Z. Its second
/// level brings a cashier.
void BuildTill(Structure& structure, Root::Production::CashierDesk& desk,
               Root::Production::CustomerLogic::HotDogsCounter& counter, Setting setting, CashierPlace place);

template <class Cashier>
Cashier& AddTill(Structure& structure, Setting setting, CashierPlace place = CashierPlace::Behind) {
    auto& cashier = structure.Area().Add<Cashier>();
    BuildTill(structure, cashier, cashier, setting, place);
    return cashier;
}

} // namespace Content::Templates
