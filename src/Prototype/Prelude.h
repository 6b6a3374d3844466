#pragma once

#include "Engine/Prelude.h"

namespace Prototype {
using namespace Engine;
}
