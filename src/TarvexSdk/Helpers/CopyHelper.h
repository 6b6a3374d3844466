/*
 * Hands a string to the clipboard of the engine's services, which must be set up before the call.
 */
#pragma once

#include "Engine/Core/Launch.h"
#include "Platform/Clipboard.h"

namespace TarvexSdk::Helpers {

class CopyHelper {
public:
    static void CopyToBuffer(const std::string& value) { Engine::Services().clipboard->SetText(value); }
};

} // namespace TarvexSdk::Helpers
