#pragma once

#include "Content/Prelude.h"
#include "Engine/Audio/AudioSource.h"

namespace Content::Sounds {

// The audio sources that templates hold, each with its sounds and at its level. All obey the sound slider.

/// A buy point's `audioSource`. Its clips are `Clips::PaymentRuns` and `Clips::PurchaseFanfares`.
AudioSource& AddPaymentSource(SceneObject& buyPoint);
/// A customer car's own source. Its clips are `Clips::CarHorns`.
AudioSource& AddHornSource(SceneObject& car);
/// How loud the banknotes rustle as the player picks them up.
inline constexpr float TakeMoneyVolume = 1;
/// The banknote collector's `takeMoneyAudioSource`.
AudioSource& AddTakeMoneySource(SceneObject& player);
/// A cashier line's `cashRegisterSong`.
AudioSource& AddTillSource(SceneObject& till);
/// A nozzle's `audioSource`, which loops between `Play` and `Stop`.
AudioSource& AddFuelFlowSource(SceneObject& nozzle);
/// The kart's `idleSound` and `runSound`. They loop while their object is active; the second starts muted.
AudioSource& AddKartIdleSource(SceneObject& kart);
AudioSource& AddKartRunSource(SceneObject& kart);

} // namespace Content::Sounds
