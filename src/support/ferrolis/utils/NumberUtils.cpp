/*
 * Tests numbers, fits them into ranges and writes them as text. The writing methods start from
 * numberText or from digits of their own and work on the string from there, sharing groupThousands
 * for the delimiters. The rest is plain arithmetic, with the care going to NaN, negative input and
 * zero lengths.
 */
#include "support/ferrolis/utils/NumberUtils.h"

#include "platform/core/Json.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

double numberIn(const Json& value) {
    // Null becomes NaN because fmin and fmax pass over a NaN when the other value is a number.
    return value.is_null() ? NOT_A_NUMBER : toNumber(value);
}

// Works leftward from the decimal point, or from the end without one, so insertions never shift
// the places still to come. "1234567.5" is cut at 4 and then at 1, giving "1,234,567.5". Starting
// after the sign keeps "-123" from becoming "-,123".
std::string groupThousands(std::string number, std::string_view delimiter) {
    const size_t first = number.starts_with('-');
    size_t end = std::min(number.find_first_not_of(StringUtils::DIGITS, first), number.size());
    while (end > first + 3) number.insert(end -= 3, delimiter);
    return number;
}

}  // namespace

bool NumberUtils::isPrime(double n) {
    if (n < 1 || !isInteger(n)) return false;
    // A divisor above the square root would have a partner below it, so the search ends there. The
    // root itself must be tried, or 49 would pass. For 1 the loop never runs.
    for (double divisor = 2; divisor * divisor <= n; ++divisor) {
        if (std::fmod(n, divisor) == 0) return false;
    }
    return true;
}

double NumberUtils::min(const Json& a, const Json& b) {
    return std::fmin(numberIn(a), numberIn(b));
}

double NumberUtils::max(const Json& a, const Json& b) {
    return std::fmax(numberIn(a), numberIn(b));
}

std::uint32_t NumberUtils::loopIndex(int index, std::uint32_t length) {
    // Signed and wider than both inputs; with an unsigned length the negative index would be
    // converted to a huge number. For -1 of 5 this gives (-1 + 5) % 5 = 4.
    const std::int64_t span = length;
    return span == 0 ? 0 : (index % span + span) % span;
}

double NumberUtils::roundDecimalToPlace(double n, unsigned places) {
    const double scale = std::pow(10, places);
    // trunc cuts toward zero, so -2.678 to two places is -2.67. NaN gives 0.
    return std::isnan(n) ? 0 : std::trunc(n * scale) / scale;
}

std::vector<double> NumberUtils::createStepsBetween(double begin, double end, double steps) {
    std::vector<double> values;
    // From 0 to 10 with 4 steps the gap is 10 / 5, giving 2, 4, 6 and 8.
    for (double i = 1; i < steps + 1; ++i)
        values.push_back(begin + i * (end - begin) / (steps + 1));
    return values;
}

std::string NumberUtils::pad(double n, unsigned integerDigits, unsigned fractionDigits) {
    // The sign is set aside so that the zeros go between it and the digits.
    const std::string magnitude = numberText(std::abs(n));
    const auto parts = StringUtils::split(magnitude, ".");
    const auto whole = StringUtils::padLeft(parts[0] == "0" ? "" : parts[0], "0", integerDigits);
    const auto fraction =
        StringUtils::padRight(parts.size() > 1 ? parts[1] : "", "0", fractionDigits);
    return (n < 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string NumberUtils::insertCommas(double n) {
    const std::string text = groupThousands(numberText(n), ",");
    // The test doubles as the start position: true is 1 and skips the leading zero.
    return text.substr(text.starts_with("0."));
}

std::string NumberUtils::format(double n, unsigned minLength, std::string_view delimiter,
                                std::string_view fill) {
    const std::string text = numberText(n);
    // Measured before grouping: 1234 with a length of 6 and "," lacks two and becomes "001,234".
    const size_t missing = minLength > text.size() ? minLength - text.size() : 0;
    return StringUtils::repeat(missing, fill) + groupThousands(text, delimiter);
}

std::string NumberUtils::getOrdinalSuffix(int n) {
    // Comes first so that 11, 12 and 13 don't get the endings of 1, 2 and 3; 21 passes on and gets
    // "st".
    if (n % 100 >= 10 && n % 100 <= 20) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return n % 10 < 0 ? "" : "th";
    }
}

std::string NumberUtils::getNumberAsHexString(std::uint32_t n, unsigned minDigits, bool prefix) {
    std::string digits;
    // The body runs before the test so that 0 still yields one digit. Digits come lowest first and
    // go in front: 26 gives "A", then "1A".
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[n % 16]);
    } while (n /= 16);
    return (prefix ? "0x" : "") + StringUtils::padLeft(digits, "0", minDigits);
}

}  // namespace voidhop
