#pragma once

#include "Platform/Browser.h"

#include <functional>

namespace Desktop {

/// Opens http, https and file links, and no others. "file:pages/terms.html", with no slash after the colon,
/// names one of the game's resources.
class SystemBrowser : public Platform::Browser {
public:
    /// Is given a whole address; false when it could not be shown.
    using Opener = std::function<bool(const std::string& url)>;

    /// Hands the address to the desktop's own opener as one argument, with no shell in between.
    static bool OpenOnDesktop(const std::string& url);

    explicit SystemBrowser(Opener opener) : _opener(std::move(opener)) {}

    void Open(const std::string& url) override;

private:
    Opener _opener;
};

} // namespace Desktop
