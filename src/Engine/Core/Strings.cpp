/*
 * Lowers, splits and encodes text byte by byte.
 */
#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <cctype>

namespace Engine {

std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lowered;
}

// The pieces are views into the text, which must outlive them. "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string PercentEncoded(std::string_view path) {
    std::string encoded;
    // Unsigned, because `isalnum` is undefined for negative values. A blank becomes "%20", and a
    // UTF-8 letter of two bytes becomes two such groups.
    for (const unsigned char byte : path) {
        const bool isPlain = std::isalnum(byte) || std::string_view("/.-_").find(char(byte)) != path.npos;
        encoded += isPlain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace Engine
