#pragma once

#include <array>
#include <string_view>

namespace Root::Economy {

/// The money of one map. Each has its own wallet.
enum class MoneyCurrencyType { GreenDollar, BlueDollar };

inline constexpr std::array AllMoneyCurrencyTypes{MoneyCurrencyType::GreenDollar,
                                                  MoneyCurrencyType::BlueDollar};

/// The name that stands in the save's keys and in the paths of pictures.
constexpr std::string_view NameOf(MoneyCurrencyType type) {
    return type == MoneyCurrencyType::GreenDollar ? "GreenDollar" : "BlueDollar";
}

} // namespace Root::Economy
