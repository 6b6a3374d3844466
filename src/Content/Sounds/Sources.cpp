/*
 * Adds ready-made audio sources to scene objects. Small helpers each set one aspect and return the
 * same source, so the public functions can nest them: first flat or placed, then variants or a
 * loop.
 */
#include "Content/Sounds/Sources.h"

#include "Content/Sounds/Clips.h"

namespace Content::Sounds {
namespace {

AudioSource& AddFlat(SceneObject& object, float volume) {
    auto& source = object.Add<AudioSource>();
    source.volume = volume;
    return source;
}

// A placed source also gets a distance limit; a flat one keeps the defaults for both.
AudioSource& AddPlaced(SceneObject& object, float volume, float maxDistance) {
    auto& source = AddFlat(object, volume);
    source.isPlaced = true;
    source.maxDistance = maxDistance;
    return source;
}

AudioSource& WithVariants(AudioSource& source, Clips::Variants variants) {
    // The list must not be empty, and its first clip has to be copied before the list is moved
    // away.
    source.clip = variants.front();
    source.variants = std::move(variants);
    return source;
}

AudioSource& Looping(AudioSource& source, AudioClip clip) {
    source.clip = std::move(clip);
    source.loop = true;
    return source;
}

} // namespace

AudioSource& AddPaymentSource(SceneObject& buyPoint) {
    return AddFlat(buyPoint, 0.7f);
}

AudioSource& AddHornSource(SceneObject& car) {
    return AddPlaced(car, 0.55f, 24);
}

AudioSource& AddTakeMoneySource(SceneObject& player) {
    return WithVariants(AddFlat(player, TakeMoneyVolume), Clips::BanknoteRustles());
}

AudioSource& AddTillSource(SceneObject& till) {
    return WithVariants(AddPlaced(till, 0.6f, 20), Clips::TillRings());
}

AudioSource& AddFuelFlowSource(SceneObject& nozzle) {
    return Looping(AddPlaced(nozzle, 0.5f, 14), Clips::FuelFlow());
}

AudioSource& AddKartIdleSource(SceneObject& kart) {
    auto& source = Looping(AddFlat(kart, 0.45f), Clips::KartIdling());
    source.playOnEnable = true;
    return source;
}

AudioSource& AddKartRunSource(SceneObject& kart) {
    auto& source = Looping(AddFlat(kart, 0.3f), Clips::KartRunning());
    source.playOnEnable = true;
    // It is set to play from the start but silently, so lifting the mute brings in a loop that is
    // already running.
    source.mute = true;
    return source;
}

} // namespace Content::Sounds
