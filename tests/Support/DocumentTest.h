#pragma once

#include "Engine/Document/Document.h"
#include "Engine/Document/Layouts.h"
#include "Support/ScreenTest.h"
#include "TarvexSdk/UI/ElementFactories.h"

namespace Engine {
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) {} by {}", rect.x, rect.y, rect.width, rect.height);
}
} // namespace Engine

/// An engine whose screen, 540 by 1080, shows documents.
class DocumentTest : public ScreenTest {
protected:
    /// A document that the elements of a layout fill, laid out. Returns its root.
    DocumentElement& Show(const std::string& elements) {
        TarvexSdk::UI::RegisterElementFactories();
        DocumentElement& root = Spawn<Document>().Root();
        root.Add(Layouts::Parse("<Layout>" + elements + "</Layout>")).style.grow = 1;
        Frame();
        return root;
    }
};
