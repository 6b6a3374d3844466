#pragma once

#include "Engine/Prelude.h"

namespace Tarvex {
using namespace Engine;
}
