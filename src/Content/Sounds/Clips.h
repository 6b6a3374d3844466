#pragma once

#include "Engine/Audio/AudioClip.h"

/// The game's sounds. Asking for them is cheap: nothing is synthesised until a device has to play it.
/// Sources.h has the audio sources of the templates ready-made.
namespace Content::Sounds::Clips {

using Engine::AudioClip;
using Variants = std::vector<AudioClip>;

/// A buy point's `buyPointAudioClips`: notes that climb through a short, a medium and a long payment.
Variants PaymentRuns();
/// A buy point's `completeAudioClips`.
Variants PurchaseFanfares();
/// A car's `carHornSounds`.
Variants CarHorns();

Variants BanknoteRustles();
Variants TillRings();
Variants Clicks();
Variants ItemPops();
Variants Refusals();
Variants AchievementChimes();

// These repeat without a seam.
AudioClip FuelFlow();
AudioClip KartIdling();
AudioClip KartRunning();
AudioClip CountryRoadMusic();
AudioClip DesertDinerMusic();

} // namespace Content::Sounds::Clips
