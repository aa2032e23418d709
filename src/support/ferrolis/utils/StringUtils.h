#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/core/StaticOnly.h"

namespace voidhop {

/// Operations on UTF-8 texts. Lengths count characters, not bytes, and what is searched for is
/// taken literally. A word is a run of ASCII letters, digits and underscores.
class StringUtils : StaticOnly {
public:
    using Text = std::string_view;

    static constexpr Text WHITESPACE = " \t\n\r\f";
    static constexpr Text DIGITS = "0123456789";
    static constexpr Text WORD_CHARACTERS =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

    // Questions.

    static bool beginsWith(Text text, Text prefix) { return text.starts_with(prefix); }
    static bool endsWith(Text text, Text suffix) { return text.ends_with(suffix); }
    static bool contains(Text text, Text part) { return text.find(part) != text.npos; }
    static bool isEmpty(Text text) { return text.empty(); }
    /// Whether there is anything but whitespace.
    static bool hasText(Text text) { return text.find_first_not_of(WHITESPACE) != text.npos; }
    /// ".5" and "-1.25e-3" are; "5." and " 5" are not.
    static bool isNumeric(Text text);
    /// Occurrences that don't overlap.
    static std::size_t countOf(Text text, Text part, bool caseSensitive = true);
    static std::size_t wordCount(Text text);
    /// The Levenshtein distance.
    static std::size_t editDistance(Text a, Text b);
    /// From 0 to 100.
    static double similarity(Text a, Text b);

    // Pieces. Each is empty when what it looks for does not occur.

    static std::string afterFirst(Text text, Text part);
    static std::string afterLast(Text text, Text part);
    static std::string beforeFirst(Text text, Text part);
    static std::string beforeLast(Text text, Text part);
    static std::string between(Text text, Text start, Text end);
    /// Pieces of at most `length` that end at a delimiter. A stretch without one gives its
    /// truncation, then what of it ends at one of the delimiter's characters, which is empty
    /// when it holds none of them. Throws `std::invalid_argument` for a length of 0.
    static std::vector<std::string> block(Text text, std::size_t length, Text delimiter = ".");
    /// All that lies between the separators, empty pieces included.
    static std::vector<Text> split(Text text, Text separator);

    // Changed copies.

    /// Puts a backslash in front of each of the characters, or takes it away.
    static std::string addSlashes(Text text, Text characters = "\"");
    static std::string stripSlashes(Text text, Text characters = "\"");
    /// In double quotes, with those inside, backslashes and line ends escaped.
    static std::string quote(Text text);
    static std::string stripTags(Text text);
    static std::string remove(Text text, Text part, bool caseSensitive = true);

    /// Trims the start, too.
    static std::string capitalize(Text text, bool everyWord = false);
    /// Lower case, except for the first word character and the first lone "i".
    static std::string properCase(Text text);
    /// Only the first word character changes.
    static std::string swapCase(Text text);

    static std::string trim(Text text) { return trimLeft(trimRight(text)); }
    static std::string trimLeft(Text text);
    static std::string trimRight(Text text);
    /// Trims, and makes one blank of every other run of whitespace.
    static std::string removeExtraWhitespace(Text text);

    /// A long pad may overshoot the length; an empty one throws `std::invalid_argument` if needed.
    static std::string padLeft(Text text, Text pad, std::size_t length);
    static std::string padRight(Text text, Text pad, std::size_t length);
    /// Cuts between words. A limit shorter than the suffix leaves the text whole.
    static std::string truncate(Text text, std::size_t limit, Text suffix = "...");
    static std::string repeat(std::size_t count, Text text = " ");
    static std::string reverse(Text text);
    /// Joined by single blanks.
    static std::string reverseWords(Text text);

    // Values as texts.

    /// "1, 2, 3"
    static std::string arrayList(const Json& list);
    /// "8192 B", then "8 kB".
    static std::string convertBytesString(std::uint32_t bytes);
    /// Prints the count with the last entry of the pattern that suits it, or gives the pattern
    /// when none does: "|:?=%d days|:1=%d day" has an entry for any count and one for 1.
    static std::string convertCounterString(Text pattern, std::uint32_t count);
    /// The two largest units, each through its counter pattern: "1 hour, 2 minutes".
    static std::string humanizeTime(std::uint32_t seconds,
                                    Text secondsPattern = "|:?=%d seconds|:1=jednu second",
                                    Text minutesPattern = "|:?=%d minutes|:1=%d minute",
                                    Text hoursPattern = "|:?=%d hours|:1=%d hour",
                                    Text daysPattern = "|:?=%d days|:1=%d day");
};

}  // namespace voidhop
