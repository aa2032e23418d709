#pragma once

#include "platform/core/Numbers.h"

namespace voidhop {

/// A share of something, which compares and calculates as its fraction.
class Percent final {
public:
    explicit Percent(double value = 0, bool isFraction = false)
        : decimalPercentage(isFraction ? value : value * 0.01) {}

    double percentage() const { return decimalPercentage * 100; }
    void setPercentage(double value) { decimalPercentage = value * 0.01; }
    void setValue(double amount, double total) { setPercentage(100 / (total / amount)); }

    /// This share of the value or, inverted, the rest of it.
    double countValue(double value, bool inverse = false) const {
        return (inverse ? 1 - decimalPercentage : decimalPercentage) * value;
    }

    bool equals(Percent other) const { return decimalPercentage == other.decimalPercentage; }
    Percent clone() const { return *this; }
    double valueOf() const { return decimalPercentage; }
    operator double() const { return valueOf(); }
    std::string toString() const { return numberText(decimalPercentage); }

    /// The fraction: 0.5 is fifty per cent.
    double decimalPercentage;
};

}  // namespace voidhop
