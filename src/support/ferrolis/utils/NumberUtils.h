#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/core/StaticOnly.h"
#include "support/ferrolis/types/Percent.h"

namespace voidhop {

/// Questions about numbers, ranges, and ways to write a number.
class NumberUtils : StaticOnly {
public:
    static bool isEqual(double a, double b, double precision = 0) {
        return std::abs(a - b) <= std::abs(precision);
    }
    static bool isEven(double n) { return (wrapToInt32(n) & 1) == 0; }
    static bool isOdd(double n) { return !isEven(n); }
    static bool isInteger(double n) { return std::fmod(n, 1) == 0; }
    /// 1 counts as one.
    static bool isPrime(double n);
    static bool isPositive(double n) { return n >= 0; }
    static bool isNegative(double n) { return !isPositive(n); }
    /// The ends count, and may come in either order.
    static bool isBetween(double n, double a, double b) {
        return (a <= n && n <= b) || (b <= n && n <= a);
    }

    /// A value that is null or no number is passed over; NaN when both are.
    static double min(const Json& a, const Json& b);
    static double max(const Json& a, const Json& b);
    /// NaN when either is.
    static double fastMin2(double a, double b) { return a < b || std::isnan(a) ? a : b; }
    static double fastMax2(double a, double b) { return a > b || std::isnan(a) ? a : b; }
    static double confine(double n, double min, double max) {
        return n < min ? min : n > max ? max : n;
    }
    /// -1 gives the last index; a length of 0 gives 0.
    static std::uint32_t loopIndex(int index, std::uint32_t length);
    /// Cuts the further decimals off: 2.678 to two places is 2.67.
    static double roundDecimalToPlace(double n, unsigned places);

    static double interpolate(Percent amount, double begin, double end) {
        return begin + amount.countValue(end - begin);
    }
    static Percent normalize(double n, double min, double max) {
        return Percent((n - min) / (max - min), true);
    }
    /// From the first range to the same place in the second.
    static double map(double n, double min1, double max1, double min2, double max2) {
        return interpolate(normalize(n, min1, max1), min2, max2);
    }
    static double getWeightedAverage(double value, double destination, double weight) {
        return value + (destination - value) / weight;
    }
    /// Equally spaced, without the two ends.
    static std::vector<double> createStepsBetween(double begin, double end, double steps);

    /// Zeros on both sides: -3.25 with 2 and 3 is "-03.250", and 0.5 with none ".5".
    static std::string pad(double n, unsigned integerDigits, unsigned fractionDigits = 0);
    /// "1,234.5"; 0.25 is ".25".
    static std::string insertCommas(double n);
    /// The delimiters between the thousands don't count toward the length.
    static std::string format(double n, unsigned minLength, std::string_view delimiter = "",
                              std::string_view fill = "0");
    static std::string addLeadingZero(double n) { return (n < 10 ? "0" : "") + numberText(n); }
    /// "st", "nd", "rd" or "th"; most negative numbers have none.
    static std::string getOrdinalSuffix(int n);
    /// "0xFF"
    static std::string getNumberAsHexString(std::uint32_t n, unsigned minDigits = 1,
                                            bool prefix = true);
};

}  // namespace voidhop
