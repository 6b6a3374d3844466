#pragma once

#include "Content/Prelude.h"

namespace Content {

/// The picture that is shown on the way to a map, while the progression is brought up.
void BuildLoaderScene(SceneObject& root);

} // namespace Content
