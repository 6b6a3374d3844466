/*
 * Passes integers, floats and strings straight to the engine's store and adds doubles, which it
 * keeps as text. SetDouble formats the number, and GetDouble reads the text back through
 * ParseFinite.
 */
#include "TarvexSdk/Progress/ProgressManager.h"

#include "Engine/Core/Strings.h"
#include "Engine/Storage/Storage.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace TarvexSdk::Progress {
namespace {

using Engine::Storage;

/// Takes white space around the number, a sign, commas between its groups and an exponent.
std::optional<double> ParseFinite(std::string text) {
    constexpr const char* WhiteSpace = " \t\n\v\f\r";
    // In blank text nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(WhiteSpace) + 1);
    text.erase(0, text.find_first_not_of(WhiteSpace));
    // Positions are not checked: "1,234.5" becomes 1234.5, but "1,2" becomes 12.
    std::erase(text, ',');
    // "+5" is cut to "5"; "+-5" keeps its plus, since without it the text would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.erase(0, 1);

    const auto value = Engine::ParseNumber<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

int ProgressManager::GetInt(std::string_view key, int defaultValue) {
    return Storage().GetInt(key, defaultValue);
}

void ProgressManager::SetInt(std::string_view key, int value) {
    Storage().SetInt(key, value);
}

float ProgressManager::GetFloat(std::string_view key, float defaultValue) {
    return Storage().GetFloat(key, defaultValue);
}

void ProgressManager::SetFloat(std::string_view key, float value) {
    Storage().SetFloat(key, value);
}

std::string ProgressManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Storage().GetString(key, defaultValue);
}

void ProgressManager::SetString(std::string_view key, std::string_view value) {
    Storage().SetString(key, value);
}

double ProgressManager::GetDouble(std::string_view key, double defaultValue) {
    // A missing key gives an empty text and so the default.
    return ParseFinite(GetString(key)).value_or(defaultValue);
}

void ProgressManager::SetDouble(std::string_view key, double value) {
    // Writes the shortest text that reads back as the same double, such as "0.1".
    SetString(key, fmt::to_string(value));
}

bool ProgressManager::HasKey(std::string_view key) {
    return Storage().HasKey(key);
}

void ProgressManager::Save() {
    Storage().Save();
}

} // namespace TarvexSdk::Progress
