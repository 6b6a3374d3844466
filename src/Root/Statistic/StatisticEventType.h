#pragma once

#include <array>
#include <string_view>

namespace Root::Statistic {

/// What the player does that missions count. The numbers are in the save.
enum class StatisticEventType {
    PlayerUpgrade,
    FuelCar,
    FuelGasTanker,
    MoneyEarned,
    CleanToilet,
    TakeSpeedUp,
    OpenStructure,
    ProductTableFill,
    MoveHotDog,
    WatchAd,
};

/// The name that stands in metrics, translation keys and the paths of pictures.
constexpr std::string_view NameOf(StatisticEventType type) {
    constexpr std::array Names{"PlayerUpgrade", "FuelCar",     "FuelGasTanker", "MoneyEarned",
                               "CleanToilet",   "TakeSpeedUp", "OpenStructure", "ProductTableFill",
                               "MoveHotDog",    "WatchAd"};
    return Names.at(std::size_t(type));
}

} // namespace Root::Statistic
