#pragma once

#include "TarvexSdk/Scripts/Json.h"

#include <optional>

/// Reads the values of map and tile-set files, each through its text, so that "3" serves as well as 3.
/// Whatever is malformed throws `InvalidOperationError`. For sources only.
namespace TarvexSdk::TileMaps::TiledJson {

Json ParseObject(std::string_view text);

/// Null when it is absent.
const Json& Field(const Json& object, const char* key);
/// An empty array when it is absent.
const Json& Entries(const Json& object, const char* key);

std::optional<std::string> Text(const Json& object, const char* key);
std::string RequiredText(const Json& object, const char* key);

/// None for a value that is no integer, or one outside the bounds.
std::optional<std::int64_t> AsInteger(const Json& value, std::int64_t least, std::int64_t most);
/// These two give 0 when it is absent.
std::int64_t Integer(const Json& object, const char* key, std::int64_t least, std::int64_t most);
float Number(const Json& object, const char* key);

} // namespace TarvexSdk::TileMaps::TiledJson
