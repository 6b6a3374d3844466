#pragma once

#include "Engine/Document/DocumentElement.h"

namespace Engine {

/// An element that shows a text, centred in it.
class DocumentLabel : public DocumentElement {
public:
    std::string text;
    /// Counts the label as a bad one.
    bool lacksTranslation = false;

    TextStyle ResolvedTextStyle() const;
    /// The size of the text with no limit on either side.
    Vec2 NaturalSize() const { return ContentSize(0); }

private:
    Vec2 ContentSize(float maxWidth) const override;
    void PaintContent(Painter& painter, const Rect& rect) const override;
};

} // namespace Engine
