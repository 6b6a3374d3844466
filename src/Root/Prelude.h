#pragma once

#include "Engine/Prelude.h"

namespace Root {
using namespace Engine;
}
