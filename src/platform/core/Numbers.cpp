/*
 * Turns doubles into integers or text, and text back into numbers, keeping no state between calls.
 * The functions stand apart from one another, except that `numberText` calls itself for a negative
 * value. Input that can't be converted is answered with a value such as 0, NaN or an empty
 * optional, not with an exception.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace voidhop {

int toInt(double value) {
    // NaN would pass through the clamp, as it compares false with both limits, and casting it is
    // undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int wrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign and leaves less than 2^32 in size, which fits a long long; the narrowing
    // then wraps, so 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<long long>(std::fmod(value, 0x1p32)));
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";
    if (value < 0) return "-" + numberText(-value);
    if (std::isinf(value)) return "Infinity";

    char buffer[32];
    const std::string scientific(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1));
    std::string digits = scientific.substr(0, mark);
    if (exponent >= 21) return digits + "e+" + std::to_string(exponent);
    if (exponent < -6) return digits + "e" + std::to_string(exponent);

    // The exponent now places the point anew: 1234.5 is "12345" with exponent 3, so four whole
    // digits; 1200 is "12" and gets two zeros; 0.05 is "5" with exponent -2 and gets one zero
    // after the point.
    std::erase(digits, '.');
    if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
    const size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits) return digits.insert(wholeDigits, ".");
    return digits.append(wholeDigits - digits.size(), '0');
}

double parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return 0;
    const std::string number(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));

    // strtod alone would also take "inf" and "nan".
    const std::string magnitude = number.substr(number[0] == '-' || number[0] == '+');
    const bool numeric = std::isdigit(static_cast<unsigned char>(magnitude[0])) ||
                         magnitude[0] == '.' || magnitude == "Infinity";
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // strtod must have used up the text, so "12px" and a lone "." give NaN.
    return numeric && end == number.c_str() + number.size() ? value : NOT_A_NUMBER;
}

std::optional<int> countingNumber(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    // A number too large for an int leaves `number` at 0, so it is refused together with "0" and
    // the empty text.
    if (std::from_chars(text.data(), end, number).ptr != end || number < 1) return std::nullopt;
    return number;
}

}  // namespace voidhop
