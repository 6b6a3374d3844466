#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Root::Statistic {

enum class MultiTypeValueType { Int, Float, Double };

/// An amount that is an integer, a float or a double. Comparing or adding two of different types throws
/// InvalidOperationError.
struct MultiTypeValue {
    MultiTypeValue() = default;
    explicit MultiTypeValue(MultiTypeValueType type) : Type(type) {}
    MultiTypeValue(int value) : IntValue(value) {}
    MultiTypeValue(float value) : FloatValue(value), Type(MultiTypeValueType::Float) {}
    MultiTypeValue(double value) : DoubleValue(value), Type(MultiTypeValueType::Double) {}

    /// Reads a number as the device writes it. Throws std::invalid_argument when the text is none.
    MultiTypeValue(MultiTypeValueType type, std::string_view text);

    int IntValue = 0;
    float FloatValue = 0;
    double DoubleValue = 0;
    MultiTypeValueType Type = MultiTypeValueType::Int;

    /// The field that Type names.
    double AsDouble() const;

    /// A double is shown as money.
    std::string ToString() const;

    std::partial_ordering operator<=>(const MultiTypeValue& other) const;
    MultiTypeValue operator+(const MultiTypeValue& other) const;
};

} // namespace Root::Statistic
