#pragma once

#include "Engine/Storage/PreferenceStore.h"

namespace Engine {

/// The engine's preference store, on the data directory that it was launched with. It commits at the end of
/// a frame that asked for it, at a pause and at quit. The first call loads the save, and throws
/// `DirectoryInUseError` when another copy of the game has it.
PreferenceStore& Storage();

} // namespace Engine
