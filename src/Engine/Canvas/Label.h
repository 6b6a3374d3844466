#pragma once

#include "Engine/Canvas/Graphic.h"

namespace Engine {

/// A text that shrinks to fit its rectangle. Setting it costs nothing until it is drawn.
class Label : public Graphic {
public:
    /// A box that hugs the text, and goes when the text is empty.
    struct Plate {
        Color color;
        BoxStyle box;
        Vec2 padding{0};
    };

    /// Its colour is not used: the letters have the graphic's.
    TextStyle style;
    std::optional<Plate> plate;
    /// The rectangle is made as wide as the text, but never wider than its anchors and size make it.
    bool fitsWidth = false;

    const std::string& GetText() const { return _text; }
    /// "<#rrggbb>" colours what follows it.
    void SetText(std::string text);
    /// Sets what a translation lookup gave. None empties the label and counts it as a bad one.
    void SetTranslation(std::optional<std::string> text);

    std::optional<Vec2> FitSize(Vec2 anchoredSize) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    std::string _text;
    bool _lacksTranslation = false;
};

} // namespace Engine
