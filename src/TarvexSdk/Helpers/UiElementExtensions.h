/*
 * Strips several style classes from one document element, calling RemoveClass once per name in the
 * order of the list.
 */
#pragma once

#include "Engine/Document/DocumentElement.h"

namespace TarvexSdk::Helpers {

class UiElementExtensions {
public:
    static void RemoveFromClassList(Engine::DocumentElement& element,
                                    const std::vector<std::string>& classes) {
        for (const std::string& className : classes)
            element.RemoveClass(className);
    }
};

} // namespace TarvexSdk::Helpers
