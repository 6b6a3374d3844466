/*
 * Hands text to SDL's clipboard; a failure is logged, and the caller is not told.
 */
#include "Desktop/SystemClipboard.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace Desktop {

void SystemClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Engine::Log::Warning("clipboard", SDL_GetError());
}

} // namespace Desktop
