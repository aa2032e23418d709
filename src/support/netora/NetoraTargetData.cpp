#include "support/netora/NetoraTargetData.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Characters.h"

namespace voidhop {
namespace {

// UTF-8 needs no more bytes for a character.
constexpr std::size_t LONGEST_CHARACTER = 4;

std::string bytesOf(char32_t character) {
    return encodeUtf8(Characters(1, character));
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// A search for the bytes of the key that can go on from any point that it reached before.
class KeySearch {
public:
    explicit KeySearch(std::string key) : key_(std::move(key)), fallback_(key_.size() + 1, 0) {
        // For each length of the key matched, the longest end of it that is also a start.
        for (std::uint32_t length = 2, border = 0; length <= key_.size(); ++length) {
            while (border > 0 && key_[border] != key_[length - 1]) border = fallback_[border];
            if (key_[border] == key_[length - 1]) ++border;
            fallback_[length] = border;
        }
    }

    /// Goes on from `matched` bytes of the key through `bytes`. Where the key ends among them,
    /// it tells how many of its bytes came before them.
    std::optional<std::size_t> follow(std::uint32_t& matched, std::string_view bytes) const {
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            while (matched > 0 && key_[matched] != bytes[index]) matched = fallback_[matched];
            if (key_[matched] == bytes[index]) ++matched;
            if (matched == key_.size()) return key_.size() - std::min(key_.size(), index + 1);
        }
        return std::nullopt;
    }

private:
    std::string key_;
    std::vector<std::uint32_t> fallback_;
};

/// A character of the text, which stands in the two streams of bytes that the key is looked for
/// in: the text as it is and the text in small letters.
struct KeptCharacter {
    char32_t character;
    // How much of the key as it is, and of the key in small letters, ends with this character.
    std::uint32_t asSent, folded;
    std::uint8_t sentSize, foldedSize;
};

/// How many of the last characters kept it takes to hold `bytes` bytes, as `size` counts them.
std::size_t charactersHolding(const std::vector<KeptCharacter>& kept, std::size_t bytes,
                              std::uint8_t KeptCharacter::*size) {
    std::size_t count = 0;
    for (std::size_t held = 0; held < bytes && count < kept.size(); ++count) {
        held += kept[kept.size() - 1 - count].*size;
    }
    return count;
}

/// Whether a stray byte would finish a character with the stray bytes kept last, as it can once
/// a key between them is gone. A byte that was no character in the text must not become part of
/// one in the log, where it could spell the key again.
bool finishesACharacter(const std::vector<KeptCharacter>& kept, std::string_view next) {
    if (next.size() != 1 || !isContinuation(next[0])) return false;
    std::string bytes(next);
    for (auto before = kept.rbegin(); before != kept.rend() && bytes.size() < LONGEST_CHARACTER;
         ++before) {
        // A whole character, or a letter of ASCII, ends the bytes that could be one.
        if (before->sentSize != 1 || before->character < 0x80) return false;
        const char stray = bytesOf(before->character)[0];
        bytes.insert(bytes.begin(), stray);
        if (!isContinuation(stray)) {
            const auto length = std::countl_one(static_cast<unsigned char>(stray));
            return length == std::ssize(bytes) && decodeUtf8(bytes).size() == 1;
        }
    }
    return false;
}

}  // namespace

// In one pass, since a reply may quote the key thousands of layers deep: the text is copied, and
// each time the copy ends with the key, the characters that hold it are dropped. Each character
// kept remembers how much of the key ends with it, so that matching goes on from there after a
// drop. Bytes are matched, not characters: the key as it is against the text, and the key in
// small letters against the text in small letters, so that a key that is not whole characters is
// found inside the characters that it cuts into. For a key of whole characters this finds just
// what matching characters did.
std::string withoutKey(std::string_view text, std::string_view key) {
    if (key.empty()) return std::string(text);
    std::string folded;
    for (const char32_t character : decodeUtf8(key)) folded += bytesOf(toLower(character));
    const KeySearch asSent{std::string(key)}, inSmallLetters{folded};

    const Characters source = decodeUtf8(text);
    std::vector<KeptCharacter> kept;
    kept.reserve(source.size());
    // Stray bytes meet only where something between them was left out, and a character is at most
    // four bytes, so only the first three characters after that can finish one begun before it.
    std::size_t keptInARow = LONGEST_CHARACTER;
    std::string_view rest = text;
    for (const char32_t character : source) {
        const std::string_view bytes = rest.substr(0, encodedLength(character));
        rest.remove_prefix(bytes.size());
        if (keptInARow < LONGEST_CHARACTER - 1 && finishesACharacter(kept, bytes)) {
            keptInARow = 0;
            continue;
        }
        const char32_t lower = toLower(character);
        const std::string lowerBytes = lower == character ? std::string(bytes) : bytesOf(lower);
        KeptCharacter next{character, 0, 0, static_cast<std::uint8_t>(bytes.size()),
                           static_cast<std::uint8_t>(lowerBytes.size())};
        if (!kept.empty()) {
            next.asSent = kept.back().asSent;
            next.folded = kept.back().folded;
        }
        const auto sentBefore = asSent.follow(next.asSent, bytes);
        const auto foldedBefore = inSmallLetters.follow(next.folded, lowerBytes);
        if (!sentBefore && !foldedBefore) {
            kept.push_back(next);
            ++keptInARow;
            continue;
        }
        // This character goes with the key, and so does each kept one that holds a part of it.
        std::size_t dropped = 0;
        if (sentBefore) dropped = charactersHolding(kept, *sentBefore, &KeptCharacter::sentSize);
        if (foldedBefore) {
            dropped = std::max(dropped,
                               charactersHolding(kept, *foldedBefore, &KeptCharacter::foldedSize));
        }
        kept.resize(kept.size() - dropped);
        keptInARow = 0;
    }

    Characters left;
    left.reserve(kept.size());
    for (const KeptCharacter& character : kept) left += character.character;
    return encodeUtf8(left);
}

}  // namespace voidhop
