#pragma once

#include "Content/Templates/Structure.h"
#include "Root/Production/CashierDesk.h"
#include "Root/Production/CustomerLogic/HotDogsCounter.h"

namespace Content::Templates {

/// Where the line waits: before the register, or at the counter's right end (+X), to keep to a wall there.
enum class TillLine { BeforeRegister, AtRightEnd };

/// Makes a till of `desk`, which is on the structure's first area: a counter of 2.8 x 1 with a tray for hot
/// dogs, the cashier's mark and a money pile behind it (+Z), and a line of five that runs 5 towards -Z. Its
/// second level brings a cashier.
void BuildTill(Structure& structure, Root::Production::CashierDesk& desk,
               Root::Production::CustomerLogic::HotDogsCounter& counter, Setting setting, TillLine line);

template <class Cashier>
Cashier& AddTill(Structure& structure, Setting setting, TillLine line = TillLine::BeforeRegister) {
    auto& cashier = structure.Area().Add<Cashier>();
    BuildTill(structure, cashier, cashier, setting, line);
    return cashier;
}

} // namespace Content::Templates
