/*
 * Takes the font family from the first line of a text resource, dropping the line ending.
 */
#include "Engine/Text/Font.h"

#include "Engine/Core/Resources.h"

namespace Engine {

Font Font::Load(std::string_view name) {
    const std::string content = Resources::Read(std::string(name) + ".font").value_or("");
    return {content.substr(0, content.find_first_of("\r\n"))};
}

} // namespace Engine
