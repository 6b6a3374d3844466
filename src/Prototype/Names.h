#pragma once

#include "Prototype/Prelude.h"

/// The layer and the tags that the prototype's player reacts to.
namespace Prototype::Names {

inline constexpr Layer InteractLayer{24, "QuorrelInteract"};
/// A cable end to pick up.
inline constexpr std::string_view CableEndTag = "QuorrelConnect";
/// A `ConnectPoint` to plug it into.
inline constexpr std::string_view ConnectPointTag = "CarConnect";

} // namespace Prototype::Names
