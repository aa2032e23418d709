/*
 * Formats text in the manner of printf, with values held as JSON. `printValues` copies plain text
 * up to each percent sign, lets `takeDirective` parse what follows, and hands the result to
 * `convert`, which picks number, text or date output and pads it where that applies. What does not
 * parse as a directive stays in the text as it is.
 */
#include "support/ferrolis/helpers/Printf.h"

#include <charconv>
#include <optional>

#include "platform/core/Numbers.h"
#include "support/ferrolis/helpers/Scanner.h"
#include "support/ferrolis/utils/DateUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

constexpr size_t MAX_DIRECTIVES = 10'001;
constexpr int MAX_PRECISION = 20;
// The letters that parse, not those that print: one without a case further down, such as `b`,
// yields an empty text and still uses up a value.
constexpr std::string_view LETTERS = "abcdfhijmopsuwxyzABCDFHIJMOPSUWXYZ";

struct Directive {
    std::string_view name;
    std::string_view width;
    std::string_view precision;
    char letter = 0;
};

/// Reads what follows a percent sign, and leaves the scanner alone unless that is a directive.
std::optional<Directive> takeDirective(Scanner& scanner) {
    // Works on a copy, so that a failed parse costs nothing and the caller can go on right after
    // the percent sign.
    Scanner ahead = scanner;
    Directive directive;
    if (ahead.takeOne("(")) {
        directive.name = ahead.takeRun(StringUtils::WORD_CHARACTERS);
        // A name needs at least two characters, so "%(a)d" stays text.
        if (directive.name.size() < 2 || !ahead.takeOne(")")) return std::nullopt;
    }
    // Takes two digits at most. In "%123d" the 3 is then neither a dot nor a letter, and the whole
    // is left as text.
    directive.width = ahead.takeRun(StringUtils::DIGITS, 2);
    if (ahead.takeOne(".")) {
        directive.precision = ahead.takeRun(StringUtils::DIGITS);
        if (directive.precision.empty()) return std::nullopt;
    }
    directive.letter = ahead.takeOne(LETTERS);
    if (!directive.letter) return std::nullopt;
    scanner = ahead;
    return directive;
}

// A single name anywhere switches the whole format to reading members of the first value.
bool usesNames(std::string_view format) {
    for (size_t at = format.find("%("); at != format.npos; at = format.find("%(", at + 2)) {
        Scanner scanner(format.substr(at + 2));
        scanner.takeRun(StringUtils::WHITESPACE);
        const bool hasName = !scanner.takeRun(StringUtils::WORD_CHARACTERS).empty();
        scanner.takeRun(StringUtils::WHITESPACE);
        if (hasName && scanner.takeOne(")")) return true;
    }
    return false;
}

std::string integerText(const Json& value, int base) {
    // Octal is the longest case: a sign and 11 digits for the lowest 32-bit number.
    char buffer[16];
    return {buffer,
            std::to_chars(buffer, std::end(buffer), wrapToInt32(toNumber(value)), base).ptr};
}

std::string fixedText(double number, int decimals) {
    // Written as a negation so that NaN, which fails every comparison, leaves here together with
    // infinite and huge numbers.
    if (!(std::abs(number) < 1e21)) return numberText(number);

    // to_chars would round an exact half to the even digit; people expect it away from zero.
    const bool exactHalf = std::abs(std::fmod(std::ldexp(number, decimals + 1), 2)) == 1;
    // Doubling keeps the sign, so the step leads away from zero for negative numbers too. For
    // 0.125 with 2 decimals, 0.125 * 8 is 1, which is odd and thus a tie; the nudge makes it
    // "0.13" instead of "0.12".
    const long double nudged = exactHalf ? std::nextafterl(number, 2 * number) : number;
    // Large enough for a sign, 21 digits, a point and `MAX_PRECISION` decimals, 43 characters in
    // all.
    char buffer[64];
    return {
        buffer,
        std::to_chars(buffer, std::end(buffer), nudged, std::chars_format::fixed, decimals).ptr};
}

std::string pad(const std::string& text, const Directive& directive) {
    const int width = toInt(parseNumber(directive.width));
    if (!directive.width.starts_with('0')) return StringUtils::padLeft(text, " ", width);
    if (directive.letter == 's' || !text.starts_with('-')) {
        return StringUtils::padLeft(text, "0", width);
    }
    // The zeros go between the sign and the digits: -42 with width "05" becomes "-0042". The `max`
    // covers the width "0", which would otherwise turn into -1.
    return '-' + StringUtils::padLeft(text.substr(1), "0", std::max(width - 1, 0));
}

std::string convertDate(char letter, Date date) {
    switch (letter) {
        case 'D': return DateUtils::formatDate(date, "j");
        case 'Y': return DateUtils::formatDate(date, "Y");
        case 'y': return DateUtils::formatDate(date, "Y").erase(0, 2).substr(0, 2);
        case 'm': return DateUtils::formatDate(date, "n");
        case 'H': return DateUtils::formatDate(date, "G");
        case 'I': return DateUtils::formatDate(date, "g");
        case 'p': return date.local().hours < 12 ? "a.m" : "p.m";
        // Minutes and seconds are not padded: 9:07 gives "7".
        case 'M': return std::to_string(date.local().minutes);
        case 'S': return std::to_string(date.local().seconds);
        case 'c': return DateUtils::formatDate(date, "D M j Y h:i:s A");
        default: return {};
    }
}

std::string convert(const Directive& directive, const Json& value) {
    if (directive.letter == 'f' && !directive.precision.empty()) {
        // The cap keeps the digits within the buffer of `fixedText`.
        const int decimals = std::min(toInt(parseNumber(directive.precision)), MAX_PRECISION);
        return pad(fixedText(toNumber(value), decimals), directive);
    }
    switch (directive.letter) {
        case 's':
        // Without a precision, `f` prints like `s`, so null becomes an empty text, padded to the
        // width.
        case 'f': return pad(value.is_null() ? "" : toText(value), directive);
        case 'd': return pad(integerText(value, 10), directive);
        // The octal and hexadecimal forms ignore the width.
        case 'o': return "0" + integerText(value, 8);
        case 'x': return "0x" + integerText(value, 16);
        default: return convertDate(directive.letter, Date{toNumber(value)});
    }
}

}  // namespace

std::string printValues(std::string_view format, const std::vector<Json>& values) {
    // Stands in for values that were not passed. It lives out here because `valueAt` returns a
    // reference.
    const Json none;
    const auto valueAt = [&](size_t i) -> const Json& {
        return i < values.size() ? values[i] : none;
    };
    const bool named = usesNames(format);

    std::string text;
    Scanner scanner(format);
    // Counts converted directives, not percent signs, so it is also the index of the next value.
    // Past the maximum, the rest is appended unconverted.
    for (size_t count = 0; count < MAX_DIRECTIVES;) {
        text += scanner.takeUntil("%");
        if (!scanner.takeOne("%")) break;
        if (const auto directive = takeDirective(scanner)) {
            // In a format with names, a directive without one reads the member called "null".
            const std::string_view key = directive->name.empty() ? "null" : directive->name;
            text += convert(*directive, named ? member(valueAt(0), key) : valueAt(count));
            ++count;
        } else {
            // A doubled percent sign is no escape: in "%%d" the first one is kept and "%d" is
            // still converted.
            text += '%';
        }
    }
    return text.append(scanner.rest());
}

}  // namespace voidhop
