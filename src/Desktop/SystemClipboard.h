#pragma once

#include "Platform/Clipboard.h"

namespace Desktop {

/// Works only while the game has a window.
class SystemClipboard : public Platform::Clipboard {
public:
    void SetText(const std::string& text) override;
};

} // namespace Desktop
