/*
 * Formats money as a short label, in whole units below 1000 and in tenths of a thousand from
 * there.
 */
#include "Root/Economy/PriceFormatter.h"

#include "Engine/Core/Launch.h"
#include "Root/Prelude.h"

#include <climits>

namespace Root::Economy {
namespace {

/// Towards zero, and stopping at the ends of the range.
int Truncated(double value) {
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace

std::string PriceFormatter::FormatPrice(double value) {
    // Written as a negation so that NaN comes here too and reads as 0.
    if (!(value >= 1000))
        return std::to_string(Truncated(value));
    // 1001 gives 11 hundreds, so "1.1K"; the cap keeps infinity within what the cast can hold.
    const auto hundreds = static_cast<long long>(std::min(std::ceil(value / 100), 10.0 * INT_MAX));
    return FormatTenths(hundreds) + "K";
}

std::string PriceFormatter::FormatTenths(long long tenths) {
    if (tenths % 10 == 0)
        return std::to_string(tenths / 10);
    return fmt::format("{}{}{}", tenths / 10, Services().device.decimalSeparator, tenths % 10);
}

} // namespace Root::Economy
