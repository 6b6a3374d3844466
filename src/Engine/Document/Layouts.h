#pragma once

#include "Engine/Document/DocumentElement.h"

namespace Engine {

/// Builds trees of elements from XML. Whatever cannot be understood throws `LayoutError`.
///
///     <Layout>
///       <Style class="button" height="160" background="#46c35f"/>
///       <Style class="button" when="pressed" scale="0.95"/>
///       <Box name="OkButton" class="button" justify="center"><Label text="OK"/></Box>
///     </Layout>
class Layouts {
public:
    /// Makes an element and reads what is special to its type. Name, classes and style are read for it.
    using Factory = std::function<std::unique_ptr<DocumentElement>(const Attributes&)>;

    /// Lets layouts use that tag, besides "Box" and "Label".
    static void Register(std::string_view tag, Factory factory);

    /// From the resource "layouts/PATH.xml".
    static std::unique_ptr<DocumentElement> Load(std::string_view path);
    /// The result is a plain element that holds the layout's styles and elements.
    static std::unique_ptr<DocumentElement> Parse(std::string_view text);
};

} // namespace Engine
