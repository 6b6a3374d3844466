#pragma once

#include "Engine/Text/Bitmap.h"

#include <filesystem>

namespace Engine {

/// False when the file cannot be written.
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Engine
