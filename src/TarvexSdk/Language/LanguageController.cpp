#include "TarvexSdk/Language/LanguageController.h"

#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Location/LocationManager.h"

namespace TarvexSdk::Language {
namespace {

Task<> ChooseByCountry() {
    LanguageManager::GetLanguageCode();
    const Location::LocationInfo location = co_await Location::LocationManager::GetCountryAsync();
    if (LanguageManager::IsLanguageDefault())
        LanguageManager::SetLanguageCode(location.DefaultLanguage);
}

} // namespace

void LanguageController::Init() {
    // The boot scene is gone long before the lookup answers.
    if (LanguageManager::IsLanguageDefault())
        RunDetached(ChooseByCountry());
}

} // namespace TarvexSdk::Language
