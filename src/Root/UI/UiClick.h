#pragma once

#include "Root/Audio/SoundCategories.h"
#include "TarvexSdk/Audio/AudioManager.h"

namespace Root::UI {

/// The sound of every button of the game's screens.
inline void PlayUiClick() {
    TarvexSdk::Audio::AudioManager::PlaySound(SoundCategories::UiClick);
}

} // namespace Root::UI
