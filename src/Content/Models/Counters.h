#pragma once

#include "Content/Models/Kit.h"

/// The pieces that the shop's and the diner's counters share.
namespace Content::Models::Counters {

/// A cabinet with a banded front under a worktop at `CounterHeight`.
Shape Counter(float width, float depth, Color body, Color band, Color top);
/// A shallow tray whose bed is 0.03 above its origin.
Shape Tray(float width, float depth, Color color);
/// A cash register, 0.7 across: a plain one at level 1, a golden one with a big screen at level 2.
Shape Register(int level);
/// The star on the front of a counter of level 2; nothing at level 1.
Shape LevelStar(int level, float counterDepth);

} // namespace Content::Models::Counters
