#pragma once

// What nearly every component needs of the engine.
#include "Engine/Async/Task.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RandomSequence.h"
#include "Engine/Core/Ranges.h"
#include "Engine/Core/Slot.h"
#include "Engine/Core/Timer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tween/Tweens.h"

#include <fmt/format.h>
