#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace voidhop {

inline constexpr double PI = std::numbers::pi;
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}
constexpr double toDegrees(double radians) {
    return radians / PI * 180;
}

inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// Cuts toward zero. Unlike a cast it is defined for every value: NaN gives 0, and what is out of
/// range the nearest integer.
int toInt(double value);

/// Cuts toward zero and keeps the lowest 32 bits; 0 for what is not finite.
int wrapToInt32(double value);

/// The shortest decimal text that reads back as the same number: "12", "0.5", "1e+21", "NaN".
std::string numberText(double value);

/// The number that a whole text stands for, blanks around it aside. An empty text is 0, and one
/// that is no number NaN.
double parseNumber(std::string_view text);

/// The whole number from 1 on that a whole text stands for, such as a level or a frame named on a
/// command line; none for any other word, such as "--help", "0", "-3" or "1.5".
std::optional<int> countingNumber(std::string_view text);

}  // namespace voidhop
