#include "support/netora/NetoraTargetData.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Characters.h"

namespace voidhop {

// In one pass, since a reply may quote the key thousands of layers deep: the text is copied, and
// each time the copy ends with the key, the key is dropped from it. Each character kept remembers
// how much of the key ends with it, so that matching goes on from there after a drop.
std::string withoutKey(std::string_view text, std::string_view key) {
    if (key.empty()) return std::string(text);
    Characters wanted = decodeUtf8(key);
    std::ranges::transform(wanted, wanted.begin(), toLower);
    // For each length of the key matched, the longest end of it that is also a start.
    std::vector<std::size_t> fallback(wanted.size() + 1, 0);
    for (std::size_t length = 2, border = 0; length <= wanted.size(); ++length) {
        while (border > 0 && wanted[border] != wanted[length - 1]) border = fallback[border];
        if (wanted[border] == wanted[length - 1]) ++border;
        fallback[length] = border;
    }

    const Characters source = decodeUtf8(text);
    Characters kept;
    std::vector<std::uint32_t> matched;
    kept.reserve(source.size());
    matched.reserve(source.size());
    for (const char32_t character : source) {
        const char32_t lower = toLower(character);
        std::size_t length = matched.empty() ? 0 : matched.back();
        while (length > 0 && wanted[length] != lower) length = fallback[length];
        if (wanted[length] == lower) ++length;
        kept.push_back(character);
        matched.push_back(static_cast<std::uint32_t>(length));
        if (length == wanted.size()) {
            kept.resize(kept.size() - length);
            matched.resize(matched.size() - length);
        }
    }
    return encodeUtf8(kept);
}

}  // namespace voidhop
