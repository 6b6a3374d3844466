/*
 * Parses JSON text and gives checked access to its members. `ParseObject` measures the nesting
 * before it builds the tree. The readers go through `Field`, which maps an absent member to null,
 * so absent and null are treated alike. Values become text before they become numbers.
 */
#include "TarvexSdk/TileMaps/TiledJson.h"

#include "Engine/Core/Strings.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::TileMaps::TiledJson {
namespace {

constexpr int MaxDepth = 128;

/// Copying, printing and searching a value all recurse, so its depth is checked before it is built.
void CheckDepth(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        // An escape hides the next character: in "a\"[" the inner quote does not end the string,
        // so the bracket is not counted.
        if (letter == '\\')
            ++i;
        else if (letter == '"')
            isInString = !isInString;
        else if (!isInString)
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        // A depth of 128 passes; the 129th open bracket throws.
        if (depth > MaxDepth)
            throw InvalidOperationError(fmt::format("The file is nested more than {} deep", MaxDepth));
    }
}

// A string comes out without its quotes and other kinds are printed, so "3" and 3 both reach
// `ReadAs` as the same text.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : CompactText(value);
}

template <class T>
std::optional<T> ReadAs(const Json& json) {
    return Engine::ParseNumber<T>(TextOf(json));
}

[[noreturn]] void Refuse(const char* key, std::string_view wanted) {
    throw InvalidOperationError(fmt::format("<{}> is not {}", key, wanted));
}

} // namespace

Json ParseObject(std::string_view text) {
    CheckDepth(text);
    try {
        if (Json json = Json::parse(text); json.is_object())
            return json;
    } catch (const Json::exception& error) {
        throw InvalidOperationError(error.what());
    }
    throw InvalidOperationError("The file is not a JSON object");
}

// The reference leads into the object, which must outlive it. A value that is not an object has no
// members, so its fields count as absent.
const Json& Field(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

const Json& Entries(const Json& object, const char* key) {
    static const Json none = Json::array();
    const Json& field = Field(object, key);
    if (!field.is_null() && !field.is_array())
        Refuse(key, "a list");
    return field.is_null() ? none : field;
}

std::optional<std::string> Text(const Json& object, const char* key) {
    const Json& field = Field(object, key);
    return field.is_null() ? std::nullopt : std::optional(TextOf(field));
}

std::string RequiredText(const Json& object, const char* key) {
    const auto text = Text(object, key);
    if (!text)
        Refuse(key, "given");
    return *text;
}

std::optional<std::int64_t> AsInteger(const Json& value, std::int64_t least, std::int64_t most) {
    const auto integer = ReadAs<std::int64_t>(value);
    return integer && *integer >= least && *integer <= most ? integer : std::nullopt;
}

// The bounds apply to a value that is present; an absent one gives 0 unchecked.
std::int64_t Integer(const Json& object, const char* key, std::int64_t least, std::int64_t most) {
    const Json& field = Field(object, key);
    const auto integer = field.is_null() ? 0 : AsInteger(field, least, most);
    if (!integer)
        Refuse(key, fmt::format("an integer from {} to {}", least, most));
    return *integer;
}

float Number(const Json& object, const char* key) {
    const Json& field = Field(object, key);
    // Read as a double so that 1e39, beyond a float's range, is refused instead of becoming
    // infinite. The negated comparison also refuses NaN, for which `<=` is false.
    const auto number = field.is_null() ? 0 : ReadAs<double>(field);
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max()))
        Refuse(key, "a number");
    return float(*number);
}

} // namespace TarvexSdk::TileMaps::TiledJson
