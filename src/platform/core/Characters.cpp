/*
 * Converts between UTF-8 and whole code points, and changes case on the latter. Invalid bytes pass
 * through as values from 0x110000 up, whose low byte is the byte itself, so decoding and encoding
 * again gives the same text.
 */
#include "platform/core/Characters.h"

#include <bit>
#include <locale>

namespace voidhop {
namespace {

// Stray bytes are kept beyond the last code point, where no real character can be taken for one.
constexpr char32_t FIRST_STRAY_BYTE = 0x110000;

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length of the sequence: 0xC3 has two, which
    // leaves 3 as its payload, and a following 0xA9 makes that 0xE9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (int i = 0; i < length - 1; ++i) {
        if (i >= std::ssize(text) || (text[i] & 0xC0) != 0x80) return FIRST_STRAY_BYTE + lead;
        character = character << 6 | (text[i] & 0x3F);
    }
    // A length of 1 is a continuation byte with no lead. The comparison of lengths refuses
    // overlong forms, such as C0 80 for zero. Only the lead has been consumed by then, so the
    // bytes after it are decoded on their own.
    if (length == 1 || character >= FIRST_STRAY_BYTE || encodedLength(character) != length) {
        return FIRST_STRAY_BYTE + lead;
    }
    text.remove_prefix(length - 1);
    return character;
}

const std::locale& caseRules() {
    static const std::locale rules = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();  // It knows only the ASCII letters.
        }
    }();
    return rules;
}

}  // namespace

int encodedLength(char32_t character) {
    if (character >= FIRST_STRAY_BYTE) return 1;
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

Characters decodeUtf8(std::string_view text) {
    Characters characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(const Characters& characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < 0x80 || character >= FIRST_STRAY_BYTE) {
            text += static_cast<char>(character & 0xFF);
            continue;
        }
        const int length = encodedLength(character);
        // The cast keeps the low byte, where the shift has left as many leading ones as there are
        // bytes: 0xC0 for two.
        text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return text;
}

// One character gives one character, so ß, whose capital is written with two letters, stays as it
// is.
char32_t toUpper(char32_t character) {
    return std::toupper(static_cast<wchar_t>(character), caseRules());
}

char32_t toLower(char32_t character) {
    return std::tolower(static_cast<wchar_t>(character), caseRules());
}

std::string toUpperCase(std::string_view text) {
    Characters characters = decodeUtf8(text);
    for (char32_t& character : characters) character = toUpper(character);
    return encodeUtf8(characters);
}

}  // namespace voidhop
