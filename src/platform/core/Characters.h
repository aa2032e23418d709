#pragma once

#include <string>
#include <string_view>

/// Texts taken apart into whole characters, for work that counts, cuts or changes them.
namespace voidhop {

using Characters = std::u32string;

/// A byte that is no part of a valid character counts as one, and encodes back to itself.
Characters decodeUtf8(std::string_view text);
std::string encodeUtf8(const Characters& characters);
/// How many bytes the character takes in UTF-8; a stray byte takes one.
int encodedLength(char32_t character);

/// The same whatever the player's language is.
char32_t toUpper(char32_t character);
char32_t toLower(char32_t character);
std::string toUpperCase(std::string_view text);

}  // namespace voidhop
