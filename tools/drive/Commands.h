#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

namespace Drive {

/// Reads its arguments, and throws `CommandError` when they are wrong or it fails.
using Command = void (*)(Driver& driver, Arguments& arguments);

/// Throws `CommandError` for a name that is no command.
Command FindCommand(std::string_view name);

} // namespace Drive
