#include "Root/UI/KeptOffer.h"

#include "Engine/Core/Strings.h"
#include "Root/Economy/StoredMoney.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::UI {

using TarvexSdk::Progress::ProgressManager;

void KeptOffer::Keep(const Terms& terms) const {
    ProgressManager::SetString(Key(), fmt::format("{} {}", terms.amount, terms.detail));
    ProgressManager::Save();
}

void KeptOffer::Drop() const {
    if (ProgressManager::HasKey(Key()))
        ProgressManager::SetString(Key(), "");
}

std::optional<KeptOffer::Terms> KeptOffer::Find() const {
    const std::string text = ProgressManager::GetString(Key());
    const std::vector<std::string_view> parts = Split(text, ' ');
    if (parts.size() != 2)
        return std::nullopt;
    const auto amount = ParseNumber<double>(parts[0]);
    const auto detail = ParseNumber<double>(parts[1]);
    // A save that was tampered with offers nothing: no amount beyond what play can earn, and no level or
    // hours beyond what a count can hold.
    const auto isWithin = [](std::optional<double> number, double least, double most) {
        return number && *number >= least && *number <= most;
    };
    if (!isWithin(amount, 0, Economy::MostMoney) || *amount == 0 || !isWithin(detail, 0, MostDetail))
        return std::nullopt;
    return Terms{*amount, *detail};
}

std::string KeptOffer::Key() const {
    return fmt::format("x_open_offer_{}_{}", _kind, Progress::MapsManager::CurrentMap().Id());
}

} // namespace Root::UI
