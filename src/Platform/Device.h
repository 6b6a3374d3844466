#pragma once

#include <string>

namespace Platform {

/// What the game is told about the machine that it runs on.
struct Device {
    /// "Android" on the phones.
    std::string platformName = "Linux";
    std::string applicationVersion = FORECOURT_VERSION;
    std::string model;
    std::string name;
    std::string operatingSystem;
    float refreshRate = 60;
    float dpi = 96;
    /// As the user's culture writes numbers.
    char decimalSeparator = '.';

    bool IsAndroid() const { return platformName == "Android"; }
    bool IsIPhone() const { return platformName == "iPhone"; }
};

} // namespace Platform
