#pragma once

#include <string>

namespace Root::Economy {

class PriceFormatter {
public:
    /// An amount of money as every label shows it: "999", and from there thousands rounded up: "1K", "1.1K".
    static std::string FormatPrice(double value);
};

} // namespace Root::Economy
