/*
 * Defines the shared instruments as constants: pitched ones as an envelope and a list of partials,
 * some with two further numbers, and noises as an envelope and one number. Effects and songs
 * supply the pitch, timing and level of each note. Many of these serve both, so a change to
 * Marimba, for example, alters the payment runs, the fanfares and a verse of the country song.
 */
#pragma once

#include "Engine/Audio/Synth/Instrument.h"

/// The band that plays every sound and tune of the game.
namespace Content::Sounds::Instruments {

using Engine::Instrument;
using Engine::Noise;

inline const Instrument Bubble{{0.004f, 0.05f, 0.04f}, {{1, 1}, {2, 0.12f, 0.03f}}};
// The partial at 2.4 is no whole multiple of the note, which makes the sound a knock rather than a
// clear tone.
inline const Instrument WoodBlock{{0.002f, 0.018f, 0.03f}, {{1, 1}, {2.4f, 0.25f, 0.008f}}};
inline const Instrument Marimba{{0.003f, 0.28f, 0.15f}, {{1, 1}, {2, 0.08f, 0.2f}, {4, 0.25f, 0.04f}}};
inline const Instrument Chime{{0.003f, 0.3f, 0.3f}, {{1, 1}, {2, 0.25f, 0.2f}, {3, 0.1f, 0.08f}}};
// The partials at 1 and 1.006 beat against each other: on G6, near 1568 Hz, they lie about 9 Hz
// apart, which gives the bell its shimmer.
inline const Instrument TillBell{{0.002f, 0.2f, 0.2f},
                                 {{1, 1}, {1.006f, 0.4f}, {2.01f, 0.25f, 0.12f}, {2.76f, 0.15f, 0.05f}}};
inline const Instrument Vibraphone{{0.004f, 0.9f, 0.35f}, {{1, 1}, {4, 0.16f, 0.12f}}, 0.002f, 5.5f};
inline const Instrument Whistle{{0.045f, 2.5f, 0.12f}, {{1, 1}, {2, 0.1f}, {3, 0.04f}}, 0.006f, 5.2f};
inline const Instrument Hum{{0.012f, 0.5f, 0.05f}, {{1, 1}, {2, 0.25f}, {3, 0.35f}, {5, 0.1f}}};
inline const Instrument Horn{{0.015f, 0, 0.05f}, {{1, 1}, {2, 0.6f}, {3, 0.45f}, {4, 0.2f}, {5, 0.1f}}};
inline const Instrument Guitar{
    {0.004f, 0.45f, 0.09f},
    {{1, 1}, {2, 0.55f, 0.35f}, {3, 0.3f, 0.18f}, {4, 0.16f, 0.1f}, {6, 0.06f, 0.05f}}};
inline const Instrument TwangGuitar{
    {0.005f, 0.8f, 0.16f}, {{1, 1}, {2, 0.5f, 0.7f}, {3, 0.4f, 0.3f}, {5, 0.14f, 0.12f}}, 0.005f, 5.8f};
inline const Instrument ElectricPiano{{0.006f, 0.8f, 0.14f}, {{1, 1}, {2, 0.3f, 0.4f}, {7, 0.03f, 0.05f}}};
/// Its upper partials carry the line on loudspeakers that are too small for the lowest.
inline const Instrument Bass{{0.008f, 0.55f, 0.07f},
                             {{1, 1}, {2, 0.55f, 0.5f}, {3, 0.25f, 0.25f}, {4, 0.1f, 0.1f}}};
inline const Instrument Thump{{0.004f, 0.06f, 0.04f}, {{1, 1}, {2, 0.2f, 0.03f}}};
inline const Instrument Piston{{0.003f, 0.022f, 0.02f},
                               {{1, 1}, {2, 0.7f}, {3, 0.45f, 0.03f}, {5, 0.2f, 0.015f}}};

inline const Noise Paper{{0.008f, 0.03f, 0.03f}, 1.2f};
inline const Noise Shaker{{0.012f, 0.03f, 0.03f}, 2};
inline const Noise Brush{{0.006f, 0.07f, 0.06f}, 0.9f};
// Its quarter-second rise and fall match the quarter-second step of FuelFlow, so that one burst
// swells as the last fades.
inline const Noise Stream{{0.25f, 0, 0.25f}, 2};

} // namespace Content::Sounds::Instruments
