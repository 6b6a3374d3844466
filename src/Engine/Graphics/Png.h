#pragma once

#include "Engine/Text/Bitmap.h"

#include <filesystem>

namespace Engine {

/// Throws std::runtime_error when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Engine
