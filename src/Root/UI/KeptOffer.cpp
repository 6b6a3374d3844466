#include "Root/UI/KeptOffer.h"

#include "Engine/Core/Strings.h"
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
    // A save that was tampered with offers nothing.
    if (!amount || !detail || !std::isfinite(*amount) || *amount <= 0 || !std::isfinite(*detail))
        return std::nullopt;
    return Terms{*amount, *detail};
}

std::string KeptOffer::Key() const {
    return fmt::format("x_open_offer_{}_{}", _kind, Progress::MapsManager::CurrentMap().Id());
}

} // namespace Root::UI
