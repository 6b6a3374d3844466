#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Language {

/// Sets the language of the player's country, unless one has been chosen.
class LanguageController : public TarvexSdkController {
private:
    void Init() override;
};

} // namespace TarvexSdk::Language
