#pragma once

#include "Engine/Canvas/Button.h"
#include "Root/Prelude.h"
#include "Root/UI/PopUpTurns.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Rating/RateUsManager.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::RateUs {

/// A pop-up `T` that asks for a rating in the store. It reports under the sub-type `T::Occasion`.
template <class T>
class RateUsPopUp : public TarvexSdk::SceneSingleton<T> {
public:
    Ref<Button> rateUsButton;
    Ref<Button> closeButton;

    /// Waits for its turn while another pop-up is open.
    void Show() {
        UI::PopUpTurns::Take(*this, [this] {
            this->GetObject().SetActive(true);
            Report("ShowRateUs");
        });
    }

private:
    void Start() override {
        rateUsButton->onClick.Add(this, [this] {
            Report("PressRateUs");
            this->Run(TarvexSdk::Rating::RateUsManager::RateUs());
            this->GetObject().SetActive(false);
        });
        closeButton->onClick.Add(this, [this] {
            this->GetObject().SetActive(false);
            Report("CloseRateUs");
        });
    }

    static void Report(std::string_view type) {
        TarvexSdk::Metrics::MetricsManager::AddEvent(type, T::Occasion);
    }
};

} // namespace Root::RateUs
