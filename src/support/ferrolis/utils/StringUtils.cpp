/*
 * Searches, cuts, escapes, pads and formats UTF-8 texts. Methods that count or rearrange
 * characters decode the text, work on indexes there and encode the result, while searches for
 * whole parts or ASCII sets can stay on the bytes, since in valid UTF-8 such a match cannot start
 * inside a longer character. Texts come in as views, and split and runsOfNonWhitespace also return
 * views, so their pieces last only as long as the text they were cut from. Time formatting builds
 * on the counter patterns, which in turn build on split.
 */
#include "support/ferrolis/utils/StringUtils.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Characters.h"
#include "support/ferrolis/helpers/Printf.h"
#include "support/ferrolis/helpers/Scanner.h"

namespace voidhop {
namespace {

using Text = StringUtils::Text;

// The range check has to come before the cast, which would cut larger characters down to a byte:
// U+0141 could pass for "A" (0x41).
bool isOneOf(char32_t character, Text asciiSet) {
    return character < 0x80 && asciiSet.find(static_cast<char>(character)) != asciiSet.npos;
}

/// False outside the text.
bool isWordAt(const Characters& text, size_t index) {
    return index < text.size() && isOneOf(text[index], StringUtils::WORD_CHARACTERS);
}

// True where exactly one neighbour is a word character. Both ends of the text count as non-word,
// so "a b" has boundaries at 0, 1, 2 and 3, and an index equal to the size is allowed.
bool isBoundaryAt(const Characters& text, size_t index) {
    return (index > 0 && isWordAt(text, index - 1)) != isWordAt(text, index);
}

std::vector<Text> runsOfNonWhitespace(Text text) {
    std::vector<Text> runs;
    Scanner scanner(text);
    // Whitespace is skipped before the first test and again after each run, so blanks at either
    // end yield no empty piece.
    for (scanner.takeRun(StringUtils::WHITESPACE); !scanner.done();
         scanner.takeRun(StringUtils::WHITESPACE)) {
        runs.push_back(scanner.takeUntil(StringUtils::WHITESPACE));
    }
    return runs;
}

std::string join(const auto& pieces, Text separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
    return text;
}

/// Where the part starts, from the left and without overlaps. An empty part is nowhere.
std::vector<size_t> occurrences(Characters text, Characters part, bool caseSensitive) {
    std::vector<size_t> starts;
    if (part.empty()) return starts;
    if (!caseSensitive) {
        // Lowering maps each character to exactly one, so the positions found here also fit the
        // caller's unchanged text. The method remove relies on that.
        std::ranges::transform(text, text.begin(), toLower);
        std::ranges::transform(part, part.begin(), toLower);
    }
    // The search resumes behind the match, so "aaa" holds "aa" once.
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) {
        starts.push_back(at);
    }
    return starts;
}

std::string paddingFor(Text text, Text pad, size_t length) {
    const size_t present = decodeUtf8(text).size();
    if (present >= length) return {};
    if (pad.empty()) throw std::invalid_argument("Cannot pad with an empty text");
    // Division rounded up; the check above guarantees that at least one character is missing. To
    // bring 3 characters to 10 with "ab", (10 - 3 - 1) / 2 + 1 = 4 pads are needed, which makes 11
    // characters.
    return StringUtils::repeat((length - present - 1) / decodeUtf8(pad).size() + 1, pad);
}

}  // namespace

bool StringUtils::isNumeric(Text text) {
    Scanner scanner(text);
    scanner.takeOne("+-");
    Text lastDigits = scanner.takeRun(DIGITS);
    // The digits after the point replace those before it in the final check. So ".5" passes with
    // none in front, while "5." fails with none behind.
    if (scanner.takeOne(".")) lastDigits = scanner.takeRun(DIGITS);
    if (!lastDigits.empty() && scanner.takeOne("eE")) {
        scanner.takeOne("+-");
        // An exponent must have digits of its own, so "1e" fails although its mantissa is fine.
        lastDigits = scanner.takeRun(DIGITS);
    }
    return !lastDigits.empty() && scanner.done();
}

size_t StringUtils::countOf(Text text, Text part, bool caseSensitive) {
    return occurrences(decodeUtf8(text), decodeUtf8(part), caseSensitive).size();
}

size_t StringUtils::wordCount(Text text) {
    size_t count = 0;
    for (Scanner scanner(text); !scanner.done(); scanner.takeUntil(WORD_CHARACTERS)) {
        // The run is empty when the text starts with something other than a word character, and
        // this must not count as a word.
        if (!scanner.takeRun(WORD_CHARACTERS).empty()) ++count;
    }
    return count;
}

// Fills the usual distance table row by row but keeps just one row, so memory grows with `b`
// alone. For "ab" and "b" the row goes from 0 1 to 1 1 and then 2 1, and its last entry, 1, is the
// result.
size_t StringUtils::editDistance(Text a, Text b) {
    const Characters target = decodeUtf8(b);
    // From what has been read of `a` to each prefix of `b`.
    std::vector<size_t> distances(target.size() + 1);
    std::iota(distances.begin(), distances.end(), 0);
    for (const char32_t character : decodeUtf8(a)) {
        // Keeps the old first entry for the substitution below, then raises it: reaching an empty
        // prefix takes one more deletion.
        size_t diagonal = distances[0]++;
        for (size_t i = 0; i < target.size(); ++i) {
            const size_t substituted = diagonal + (character != target[i]);
            // The old entry must be saved before it is overwritten, as it serves both as the entry
            // above for this column and as the diagonal for the next.
            diagonal = distances[i + 1];
            distances[i + 1] = std::min({substituted, diagonal + 1, distances[i] + 1});
        }
    }
    return distances.back();
}

double StringUtils::similarity(Text a, Text b) {
    const double longer = std::max(decodeUtf8(a).size(), decodeUtf8(b).size());
    // Two empty texts count as equal, which also avoids dividing by zero. "kitten" and "sitting"
    // have distance 3 and longer length 7, which gives about 57.
    return longer == 0 ? 100 : (1 - editDistance(a, b) / longer) * 100;
}

std::string StringUtils::afterFirst(Text text, Text part) {
    // The check is needed because a failed find returns npos, and adding the part's size would
    // wrap round to a small, valid-looking offset.
    return std::string(contains(text, part) ? text.substr(text.find(part) + part.size()) : "");
}

std::string StringUtils::afterLast(Text text, Text part) {
    return std::string(contains(text, part) ? text.substr(text.rfind(part) + part.size()) : "");
}

std::string StringUtils::beforeFirst(Text text, Text part) {
    // Without the check, a failed find would give the whole text instead of an empty one.
    return std::string(contains(text, part) ? text.substr(0, text.find(part)) : "");
}

std::string StringUtils::beforeLast(Text text, Text part) {
    return std::string(contains(text, part) ? text.substr(0, text.rfind(part)) : "");
}

std::string StringUtils::between(Text text, Text start, Text end) {
    // Looks for the end only behind the start: "a]b[c]d" with "[" and "]" gives "c".
    return beforeFirst(afterFirst(text, start), end);
}

std::vector<std::string> StringUtils::block(Text text, size_t length, Text delimiter) {
    if (length == 0) throw std::invalid_argument("Cannot make blocks of length 0");
    std::vector<std::string> pieces;
    if (delimiter.empty() || !contains(text, delimiter)) return pieces;

    const Characters characters = decodeUtf8(text);
    const Characters ends = decodeUtf8(delimiter);
    for (size_t position = 0; position < characters.size();) {
        const Characters taken = characters.substr(position, length);
        if (taken.find(ends) == taken.npos) {
            pieces.push_back(truncate(encodeUtf8(taken), taken.size()));
            position += taken.size();
        }
        // Up to the last of the delimiter's characters; nothing when the piece holds none of them.
        const size_t kept = taken.find_last_of(ends) + 1;
        pieces.push_back(encodeUtf8(taken.substr(0, kept)));
        position += kept;
    }
    return pieces;
}

std::vector<Text> StringUtils::split(Text text, Text separator) {
    std::vector<Text> pieces;
    // An empty separator would be found at 0 forever, so it is ruled out and the text comes back
    // as a single piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What is left after the last separator is always added, so there is at least one piece, even
    // for an empty text.
    pieces.push_back(text);
    return pieces;
}

std::string StringUtils::addSlashes(Text text, Text characters) {
    const Characters escaped = decodeUtf8(characters);
    Characters result;
    for (const char32_t character : decodeUtf8(text)) {
        if (escaped.find(character) != escaped.npos) result += U'\\';
        result += character;
    }
    return encodeUtf8(result);
}

std::string StringUtils::stripSlashes(Text text, Text characters) {
    const Characters escaped = decodeUtf8(characters);
    const Characters source = decodeUtf8(text);
    Characters result;
    for (size_t i = 0; i < source.size(); ++i) {
        const bool slashed = source[i] == U'\\' && i + 1 < source.size();
        // Steps onto the escaped character, which is then copied without being examined. An
        // escaped backslash therefore cannot start another escape. A backslash in front of any
        // other character, or at the very end, stays.
        if (slashed && escaped.find(source[i + 1]) != escaped.npos) ++i;
        result += source[i];
    }
    return encodeUtf8(result);
}

std::string StringUtils::quote(Text text) {
    std::string quoted = "\"";
    for (const char byte : addSlashes(text, "\\\"\r\n")) {
        // addSlashes has already put the backslash in front of a line end, so only the byte itself
        // has to become a letter. Going by bytes is fine because those of longer UTF-8 characters
        // are all 0x80 or above.
        quoted += byte == '\r' ? 'r' : byte == '\n' ? 'n' : byte;
    }
    return quoted + '"';
}

std::string StringUtils::stripTags(Text text) {
    std::string result;
    for (Scanner scanner(text); !scanner.done();) {
        result += scanner.takeUntil("<");
        if (!scanner.takeOne("<")) break;
        const Text inside = scanner.takeUntil(">");
        // "<>" and a "<" that is never closed are no tags and stay in the text. For "<>" the ">"
        // is not consumed here but copied by the next round.
        if (inside.empty() || !scanner.takeOne(">")) result.append("<").append(inside);
    }
    return result;
}

std::string StringUtils::remove(Text text, Text part, bool caseSensitive) {
    const Characters source = decodeUtf8(text);
    const Characters unwanted = decodeUtf8(part);
    Characters result;
    size_t position = 0;
    for (const size_t start : occurrences(source, unwanted, caseSensitive)) {
        // Copies the stretch between two matches from the original, so its case survives a search
        // that ignores case.
        result.append(source, position, start - position);
        position = start + unwanted.size();
    }
    return encodeUtf8(result.append(source, position));
}

std::string StringUtils::capitalize(Text text, bool everyWord) {
    const Characters source = decodeUtf8(trimLeft(text));
    Characters result = source;
    for (size_t i = 0; i < source.size(); ++i) {
        // Leading whitespace is already gone, so without everyWord only index 0 matters, and only
        // if it holds a word character.
        if (everyWord ? i == 0 || isBoundaryAt(source, i) : i == 0 && isWordAt(source, i)) {
            result[i] = toUpper(source[i]);
        }
    }
    return encodeUtf8(result);
}

std::string StringUtils::properCase(Text text) {
    Characters lower = decodeUtf8(text);
    std::ranges::transform(lower, lower.begin(), toLower);
    // With everything in lower case, swapping the first word character can only raise it.
    Characters result = decodeUtf8(swapCase(encodeUtf8(lower)));
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] == U'i' && isBoundaryAt(result, i) && isBoundaryAt(result, i + 1)) {
            result[i] = U'I';
            break;
        }
    }
    return encodeUtf8(result);
}

std::string StringUtils::swapCase(Text text) {
    std::string result(text);
    if (const size_t first = text.find_first_of(WORD_CHARACTERS); first != text.npos) {
        // Word characters are ASCII, so a single byte is the whole character and can be replaced
        // in place.
        const char32_t letter = text[first];
        result[first] = letter == toLower(letter) ? toUpper(letter) : toLower(letter);
    }
    return result;
}

std::string StringUtils::trimLeft(Text text) {
    // The check is needed because substr throws for a start of npos, which a blank text would
    // give.
    return std::string(hasText(text) ? text.substr(text.find_first_not_of(WHITESPACE)) : "");
}

std::string StringUtils::trimRight(Text text) {
    // For a blank text, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(WHITESPACE) + 1));
}

std::string StringUtils::removeExtraWhitespace(Text text) {
    return join(runsOfNonWhitespace(text), " ");
}

std::string StringUtils::padLeft(Text text, Text pad, size_t length) {
    return paddingFor(text, pad, length).append(text);
}

std::string StringUtils::padRight(Text text, Text pad, size_t length) {
    return std::string(text) + paddingFor(text, pad, length);
}

std::string StringUtils::truncate(Text text, size_t limit, Text suffix) {
    const Characters characters = decodeUtf8(text);
    const size_t suffixLength = decodeUtf8(suffix).size();
    // The first test must precede the subtraction, which would otherwise wrap to a huge number.
    if (limit < suffixLength || characters.size() <= limit - suffixLength) return std::string(text);

    const size_t cut = limit - suffixLength;
    std::string kept = encodeUtf8(characters.substr(0, cut));
    // If whitespace follows the cut, the last word is complete. Otherwise the unfinished word
    // goes, along with the blanks before it: "Hello big world" gives "Hello big..." for a limit of
    // 12, but "Hello..." for 11. A single long word leaves just the suffix.
    if (!isOneOf(characters[cut], WHITESPACE)) {
        kept = trimRight(kept.substr(0, kept.find_last_not_of(WORD_CHARACTERS) + 1));
    }
    return kept.append(suffix);
}

std::string StringUtils::repeat(size_t count, Text text) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

std::string StringUtils::reverse(Text text) {
    // Reversing the bytes instead would tear longer characters apart.
    Characters characters = decodeUtf8(text);
    std::ranges::reverse(characters);
    return encodeUtf8(characters);
}

std::string StringUtils::reverseWords(Text text) {
    std::vector<Text> words = runsOfNonWhitespace(text);
    std::ranges::reverse(words);
    return join(words, " ");
}

std::string StringUtils::arrayList(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& element : list) texts.push_back(toText(element));
    return join(texts, ", ");
}

std::string StringUtils::convertBytesString(std::uint32_t bytes) {
    constexpr std::uint32_t MOST_IN_BYTES = 8192;
    // Whole kilobytes, rounded down: 10000 bytes give "9 kB".
    return bytes <= MOST_IN_BYTES ? std::to_string(bytes) + " B"
                                  : std::to_string(bytes / 1024) + " kB";
}

std::string StringUtils::convertCounterString(Text pattern, std::uint32_t count) {
    std::string result(pattern);
    for (const Text entry : split(pattern, "|:")) {
        Characters characters = decodeUtf8(entry);
        const char32_t key = characters[0];
        // The first character of an entry is its key, so a specific count can only be 0 to 9.
        // There is no early exit, and a later match replaces an earlier one: a "?" entry therefore
        // belongs in front of the exceptions to it.
        if (key == U'?' || count == (isOneOf(key, DIGITS) ? key - U'0' : 0)) {
            result = printf(encodeUtf8(characters.erase(0, 2)), count);
        }
    }
    return result;
}

std::string StringUtils::humanizeTime(std::uint32_t seconds, Text secondsPattern,
                                      Text minutesPattern, Text hoursPattern, Text daysPattern) {
    // Ordered from the largest unit to the smallest, since the loop below stops at the first one
    // that is not zero and takes its neighbour. Each count but the days is what remains within the
    // next larger unit.
    const struct {
        Text pattern;
        std::uint32_t count;
    } units[] = {{daysPattern, seconds / 86'400},
                 {hoursPattern, seconds / 3600 % 24},
                 {minutesPattern, seconds / 60 % 60},
                 {secondsPattern, seconds % 60}};

    for (size_t i = 0; i + 1 < std::size(units); ++i) {
        const auto &larger = units[i], &smaller = units[i + 1];
        if (larger.count == 0) continue;
        const std::string text = convertCounterString(larger.pattern, larger.count);
        // Only the direct neighbour is considered: 86460 seconds, a day and a minute, give "1 day"
        // because the hours are 0.
        if (smaller.count == 0) return text;
        return text + ", " + convertCounterString(smaller.pattern, smaller.count);
    }
    // Reached below one minute, including 0 seconds.
    return convertCounterString(secondsPattern, seconds);
}

}  // namespace voidhop
