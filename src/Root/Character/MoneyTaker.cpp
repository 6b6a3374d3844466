/*
 * Banknotes are claimed on touch, wait in a list, and fly off together when the timer ticks. One
 * sound and one vibration serve the whole batch.
 */
#include "Root/Character/MoneyTaker.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/Production/MoneyInFlight.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"

namespace Root::Character {

void MoneyTaker::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Dollar))
        return;
    auto& dollar = other.Get<Production::DollarController>();
    // The old flag is read as the new one is set, so a banknote that touches the trigger twice is
    // queued once.
    if (!std::exchange(dollar.IsTaken, true))
        _takenDollars.emplace_back(dollar);
}

void MoneyTaker::Update() {
    // The timer is asked first, so it also runs while the list is empty.
    if (_timeLeft.Tick(takeInterval) && !_takenDollars.empty())
        SendOff();
}

void MoneyTaker::SendOff() {
    // The list is emptied before the loop, which walks its own copy.
    for (const auto& dollar : std::exchange(_takenDollars, {})) {
        if (dollar->moneyProducerController)
            dollar->moneyProducerController->ReleaseDollar(*dollar);
        dollar->TakeDollar(*topReceivePoint);
    }
    takeMoneyAudioSource->Play();
    ToSdk::VibrationsManagerNew::VibrateLight();
}

void MoneyTaker::LandAll() const {
    const Ref<Player> player = GetObject().FindInParents<Player>();
    Production::MoneyInFlight::LandAll(player->Stats().MapId, player->Stats().IncomeMultiplier);
}

} // namespace Root::Character
