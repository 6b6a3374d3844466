#pragma once

#include "Engine/Prelude.h"

namespace Content {
using namespace Engine;
}
