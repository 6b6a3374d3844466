#pragma once

#include <nlohmann/json.hpp>

/// For sources only: the JSON library is slow to compile.
namespace TarvexSdk {

/// Keeps the members of an object in the order in which they were added.
using Json = nlohmann::ordered_json;

/// The text without white space. Bytes that are not UTF-8 are replaced, so that no log line can fail a batch.
inline std::string CompactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The object's member, or the fallback where it is absent or null. Any other kind of value throws.
template <class T>
T Member(const Json& object, const char* key, T fallback) {
    const Json member = object.value(key, Json());
    return member.is_null() ? std::move(fallback) : member.get<T>();
}

} // namespace TarvexSdk
