/*
 * Turns a link into a whole address, passes it to the opener given at construction and logs the
 * outcome. A link that does not resolve never reaches the opener.
 */
#include "Desktop/SystemBrowser.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"

#include <SDL.h>

namespace Desktop {
namespace {

std::optional<std::string> Resolve(const std::string& url) {
    constexpr std::string_view FileScheme = "file:";
    const std::string lowered = Engine::ToLower(url);
    if (lowered.starts_with("http://") || lowered.starts_with("https://") || lowered.starts_with("file:/"))
        return url;
    // Reached only when no slash follows the colon. A resource that cannot be located ends in
    // nullopt.
    if (lowered.starts_with(FileScheme))
        if (const auto file = Engine::Resources::Locate(url.substr(FileScheme.size())))
            return "file://" + Engine::PercentEncoded(std::filesystem::absolute(*file).string());
    return std::nullopt;
}

} // namespace

bool SystemBrowser::OpenOnDesktop(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SystemBrowser::Open(const std::string& url) {
    if (const auto address = Resolve(url); address && _opener(*address))
        Engine::Log::Info("browser", "Open " + *address);
    else
        Engine::Log::Warning("browser", "Cannot open " + url);
}

} // namespace Desktop
