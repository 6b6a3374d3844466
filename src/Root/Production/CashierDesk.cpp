/*
 * Lays out the line before a counter from two placed points, and keeps the counter manned once a
 * level brings an employee.
 */
#include "Root/Production/CashierDesk.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Marks.h"

namespace Root::Production {

void CashierDesk::OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& upgrade) {
    if (upgrade.HaveEmployee)
        interactionPointController->SetAlwaysActive(true);
}

Vec3 CashierDesk::PlaceAt(int index) const {
    // Relies on Lerp going beyond 1: with the first two places at 0 and 1.5, index 3 gives 4.5.
    return Lerp(firstCustomersPosition->Position(), secondCustomersPosition->Position(), float(index));
}

Vec3 CashierDesk::LookPointAt(int index) const {
    // Everyone behind the first faces the place ahead.
    return index == 0 ? lookPosition->Position() : PlaceAt(index - 1);
}

bool CashierDesk::IsAtCounter(Vec3 position) const {
    return Distance(position, firstCustomersPosition->Position()) <= 0.5f;
}

void CashierDesk::RingUp() const {
    cashRegisterSong->Play();
}

void CashierDesk::DrawMarks(Marks& marks) const {
    for (int place = 0; drawPoint && place < maxQueue; ++place)
        marks.Sphere(PlaceAt(place), 0.1f, Colors::Green);
}

} // namespace Root::Production
