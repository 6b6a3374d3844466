/*
 * Offers the income of an absence and pays it once, plain or doubled. Show merges it with an offer
 * still waiting, saves the total and asks for a turn; Open fills the slider and labels; Pay drops
 * the saved copy, adds the money and hides the pop-up, which runs the close callback.
 */
#include "Root/UI/OfflineProgressUIController.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/Progress/OfflineProgressManager.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::UI {

using Economy::PriceFormatter;
using Progress::OfflineProgressManager;

namespace {

// Rounds to whole tenths first: 2.54 hours gives 25 tenths.
std::string FormatHours(float hours) {
    return PriceFormatter::FormatTenths(std::llround(hours * 10)) + "h";
}

} // namespace

void OfflineProgressUIController::Show(double offlineEarnings, float hoursLeft,
                                       std::function<void()> onClose) {
    // A further absence while the offer is open adds to it, and an ad asked for meanwhile pays for all.
    if (_offer.IsOffered()) {
        // An open offer of 200 for 1.5 hours and a new one of 100 for 0.5 become 300 for 2 hours.
        offlineEarnings += _moneyCount;
        hoursLeft += _hoursLeft;
    }
    _onClose = std::move(onClose);
    _moneyCount = offlineEarnings;
    _hoursLeft = hoursLeft;
    _kept.Keep({offlineEarnings, hoursLeft});
    _offer.OpenInTurn(*this, [this] { Open(); });
}

bool OfflineProgressUIController::ShowKept(std::function<void()> onClose) {
    const auto kept = _kept.Find();
    // An offer already under way holds the kept sum, and showing it again would count it twice. On
    // false, `onClose` is not run.
    if (!kept || _offer.IsOffered())
        return false;
    Show(kept->amount, float(kept->detail), std::move(onClose));
    return true;
}

void OfflineProgressUIController::Open() {
    _offer.Begin();
    GetObject().SetActive(true);
    // Merged absences can exceed the maximum, so the slider stops at full while the label gives
    // the whole sum of hours.
    timeSlider->SetValue(std::min(1.f, _hoursLeft / OfflineProgressManager::MaxOfflineHours));
    moneyCountText->SetText(PriceFormatter::FormatPrice(_moneyCount));
    timeLeftText->SetText(FormatHours(_hoursLeft));
    maxTimeText->SetText(FormatHours(OfflineProgressManager::MaxOfflineHours));
}

void OfflineProgressUIController::Hide() {
    GetObject().SetActive(false);
    _offer.End();
    // Calls a copy, because the callback may call Show, which replaces `_onClose` while it runs.
    if (const auto onClose = _onClose)
        onClose();
}

void OfflineProgressUIController::Start() {
    _offer.plainButton = *collectButton;
    collectButton->onClick.Add(this, [this] {
        if (_offer.IsAdUnderWay())
            return;
        PlayUiClick();
        Pay(1, "Collect");
    });
    collectX2Button->onClick.Add(
        this, [this] { _offer.RequestAd(this, "OfflineProgress", [this] { Pay(2, "CollectX2"); }); });
}

void OfflineProgressUIController::Pay(double factor, std::string_view choice) {
    if (!_offer.IsOpen())
        return;
    _kept.Drop();
    TarvexSdk::Metrics::MetricsManager::AddEvent("OfflineProgress", choice);
    Economy::EconomyManager::AddMoney(_moneyCount * factor, true);
    Hide();
}

} // namespace Root::UI
