#pragma once

#include "Engine/Prelude.h"

namespace TarvexSdk {
using namespace Engine;
}
