#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce };

/// How far along its way a tween is when that fraction of its time has passed. 0 gives 0, and 1 gives 1.
float Eased(Ease ease, float fraction);

} // namespace Engine
