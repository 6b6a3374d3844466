#pragma once

#include <string>

namespace Root::Economy {

class PriceFormatter {
public:
    /// An amount of money as every label shows it: "999", and from there thousands rounded up: "1K", "1.1K".
    static std::string FormatPrice(double value);
    /// A count of tenths, not negative, with the device's decimal separator: 25 is "2.5", and 60 is "6".
    static std::string FormatTenths(long long tenths);
};

} // namespace Root::Economy
