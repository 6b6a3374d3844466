#pragma once

#include "TarvexSdk/Audio/BaseAudio.h"

namespace Content::Sounds {

/// The categories of music.
namespace Music {
inline constexpr const char* CountryRoad = "CountryRoadMusic";
inline constexpr const char* DesertDiner = "DesertDinerMusic";
} // namespace Music

/// Everything that the audio manager can be asked for.
std::vector<TarvexSdk::Audio::BaseAudio> SoundAssets();

} // namespace Content::Sounds
