#pragma once

#include "Engine/Document/DocumentElement.h"
#include "Engine/Graphics/Camera.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Helpers {

class UiDocumentPositionsHelper {
public:
    /// The point that an orthographic camera shows under the middle of an element that has been laid out.
    static Vec2 GetPositionInWorldScene2D(const DocumentElement& element, const Camera& camera);
};

} // namespace TarvexSdk::Helpers
