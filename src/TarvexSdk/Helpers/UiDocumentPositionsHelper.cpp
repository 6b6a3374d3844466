/*
 * Maps an element's centre to the world by its relative place in the document's root, which is
 * taken to cover the whole camera view.
 */
#include "TarvexSdk/Helpers/UiDocumentPositionsHelper.h"

#include "TarvexSdk/Helpers/ScaleHelper.h"

namespace TarvexSdk::Helpers {

Vec2 UiDocumentPositionsHelper::GetPositionInWorldScene2D(const DocumentElement& element,
                                                          const Camera& camera) {
    const DocumentElement* root = &element;
    while (root->Parent())
        root = root->Parent();
    // The root must have a size by now, since it is the divisor.
    const Vec2 fraction = element.WorldBounds().Center() / root->LayoutRect().Size();
    const Rect shown = ScaleHelper::GetCameraWorldSize(camera);
    // Document y grows downwards and world y upwards, hence the flip. A fraction of (0.25, 0.25)
    // in a view of 20 by 10 from (-10, -5) gives (-5, 2.5).
    return shown.Min() + Vec2{fraction.x, 1 - fraction.y} * shown.Size();
}

} // namespace TarvexSdk::Helpers
