#pragma once

// The devices that use this call the extensions' functions too.
#ifndef AL_ALEXT_PROTOTYPES
#define AL_ALEXT_PROTOTYPES
#endif
#include <AL/alc.h>
#include <AL/alext.h>

#include <vector>

namespace Engine {

/// A device's attributes, and switched off what neither of the game's devices wants: the driver's own
/// limiter, since the mix is limited before it goes out, and head-related filters and room for effects, which
/// would only slow the launch.
inline std::vector<ALCint> PlainMixing(std::vector<ALCint> attributes) {
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE,
                                         ALC_MAX_AUXILIARY_SENDS, 0, 0});
    return attributes;
}

} // namespace Engine
