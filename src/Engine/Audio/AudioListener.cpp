/*
 * Makes the listener enabled last the one that AudioSystem uses.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Slot.h"

namespace Engine {

void AudioListener::OnEnable() {
    Slot<AudioSystem>().listener = this;
}

} // namespace Engine
