#pragma once

#include "Engine/Canvas/DrawList.h"
#include "Engine/Graphics/View.h"

namespace Engine {

/// The pale colour of the sky at the horizon and below it.
inline const Vec3 Haze{0.84f, 0.94f, 1};

/// The blue that deepens above the horizon; nothing when the view looks below it.
DrawList PaintSky(const View& view);

} // namespace Engine
