/*
 * Parses, prints, compares and adds amounts in which Type tells which of three number fields
 * counts. The operators first refuse mixed types; comparison then goes through double, while a sum
 * keeps the type of its operands.
 */
#include "Root/Statistic/MultiTypeValue.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/Strings.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/Helpers/SaturatingSum.h"
#include "Root/Prelude.h"

namespace Root::Statistic {
namespace {

constexpr const char* UnsupportedType = "Unsupported type";

template <class T>
T Parse(std::string_view text) {
    std::string plain(text);
    // On a device that writes a decimal comma, "3,5" becomes "3.5" here. The work is done on a
    // copy, so the error below can quote the text as given.
    std::ranges::replace(plain, Services().device.decimalSeparator, '.');
    const auto value = ParseNumber<T>(plain);
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *value;
}

} // namespace

MultiTypeValue::MultiTypeValue(MultiTypeValueType type, std::string_view text) : Type(type) {
    if (type == MultiTypeValueType::Int)
        IntValue = Parse<int>(text);
    else if (type == MultiTypeValueType::Float)
        FloatValue = Parse<float>(text);
    else if (type == MultiTypeValueType::Double)
        DoubleValue = Parse<double>(text);
    else
        throw std::invalid_argument(UnsupportedType);
}

double MultiTypeValue::AsDouble() const {
    switch (Type) {
    case MultiTypeValueType::Int:
        return IntValue;
    case MultiTypeValueType::Float:
        return FloatValue;
    case MultiTypeValueType::Double:
        return DoubleValue;
    }
    // Reached only when Type holds a number outside the enum, as a cast can produce.
    throw InvalidOperationError(UnsupportedType);
}

std::string MultiTypeValue::ToString() const {
    if (Type == MultiTypeValueType::Double)
        return Economy::PriceFormatter::FormatPrice(DoubleValue);
    return Type == MultiTypeValueType::Float ? fmt::to_string(FloatValue) : fmt::to_string(IntValue);
}

std::partial_ordering MultiTypeValue::operator<=>(const MultiTypeValue& other) const {
    if (Type != other.Type)
        throw InvalidOperationError("Cannot compare different types");
    // Every int and float fits a double exactly, so nothing is lost here. A NaN compares as
    // unordered.
    return AsDouble() <=> other.AsDouble();
}

MultiTypeValue MultiTypeValue::operator+(const MultiTypeValue& other) const {
    if (Type != other.Type)
        throw InvalidOperationError("Cannot add different types");
    // Overflow of a plain int sum is undefined behaviour, hence the helper.
    if (Type == MultiTypeValueType::Int)
        return Helpers::SaturatingSum(IntValue, other.IntValue);
    if (Type == MultiTypeValueType::Float)
        return FloatValue + other.FloatValue;
    return AsDouble() + other.AsDouble();
}

} // namespace Root::Statistic
