#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "platform/core/Characters.h"
#include "support/netora/NetoraTargetData.h"

#ifndef __SANITIZE_ADDRESS__
namespace {
std::atomic<std::size_t> bytesAllocated = 0;
}  // namespace

// Counts every byte that this test program asks for, so that the work of taking a key out shows.
void* operator new(std::size_t size) {
    bytesAllocated += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace voidhop {
namespace {

using namespace testing;

const std::string KEY = "0123456789abcdef0fedcba987654321";

/// The key quoted inside itself, `layers` deep.
std::string nested(int layers) {
    std::string text;
    for (int layer = 0; layer < layers; ++layer) text += KEY.substr(0, 16);
    text += KEY;
    for (int layer = 0; layer < layers; ++layer) text += KEY.substr(16);
    return text;
}

/// Pieces of the key, in its own case or in capitals, and of characters that may hold a part of
/// it, put into each other wherever a byte ends.
std::string keyCutIntoItself(const std::string& key, std::mt19937& random) {
    const std::string forms[] = {key, toUpperCase(key), "\xc3\xa9\xc3\x89\xe2\x82\xac"};
    const auto upTo = [&random](std::size_t most) {
        return std::uniform_int_distribution<std::size_t>(0, most)(random);
    };
    std::string text;
    for (std::size_t pieces = 3 + upTo(3); pieces > 0; --pieces) {
        const std::string& form = forms[upTo(2)];
        const std::size_t from = upTo(1) == 0 ? 0 : upTo(form.size());
        const std::size_t length = upTo(1) == 0 ? form.size() : upTo(form.size() - from);
        text.insert(upTo(text.size()), form.substr(from, length));
    }
    return text;
}

std::string folded(std::string_view text) {
    Characters characters = decodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), toLower);
    return encodeUtf8(characters);
}

/// Whether `left` reads as `text` with some of its characters and stray bytes taken out.
bool isTakenFrom(std::string_view left, std::string_view text) {
    const Characters all = decodeUtf8(text);
    auto next = all.begin();
    for (const char32_t character : decodeUtf8(left)) {
        next = std::find(next, all.end(), character);
        if (next == all.end()) return false;
        ++next;
    }
    return true;
}

TEST(KeyOutOfLog, TakesOutEveryKeyInAnyCaseAndEveryKeyThatTakingOneOutBringsTogether) {
    std::string loud = KEY;
    for (char& letter : loud) letter = static_cast<char>(std::toupper(letter));
    const struct {
        std::string text, key, left;
    } cases[] = {
        {"bad key '" + KEY + "'", KEY, "bad key ''"},
        {"nested '" + nested(1) + "', deeper '" + nested(40) + "'", KEY, "nested '', deeper ''"},
        {"loud '" + loud + "', mixed '" + loud.substr(0, 16) + KEY + KEY.substr(16) + "'", KEY,
         "loud '', mixed ''"},
        {"žádný " + KEY.substr(1) + " " + KEY.substr(0, 31), KEY,
         "žádný " + KEY.substr(1) + " " + KEY.substr(0, 31)},
        // A key that overlaps itself.
        {"aabab|abab", "abab", "a|"},
        {"nothing of it " + KEY, "", "nothing of it " + KEY},
        // Stray bytes that the removal brings together stay apart, by leaving out the second.
        {"k\xc3k\xc3\xa9y\xa9y", "k\xc3\xa9y", "k\xc3y"},
        {"k\xc3K\xc3\x89Y\x89y", "k\xc3\xa9y", "k\xc3y"},
        // A key that is not whole characters takes out each character that it cuts into.
        {"[k\xc3\xa9] [\xc3\x89y]", "k\xc3", "[] [\xc3\x89y]"},
        {"[k\xc3\xa9] [\xc3\x89y]", "\x89y", "[k\xc3\xa9] []"},
    };
    for (const auto& [text, key, left] : cases) EXPECT_EQ(withoutKey(text, key), left) << text;
}

TEST(KeyOutOfLog, LeavesNoBytesOfTheKeyAndJoinsNoStrayBytesWhereverTheTextCutsCharacters) {
    const std::string keys[] = {
        "k\xc3\xa9y", "\xe2\x82\xacuro", "na\xc3\xafve \xf0\x9f\x9a\x80",
        // Keys that are not whole characters: one unfinished, one that starts inside a capital
        // letter, one made only of parts of a character, and one with a byte that is never one.
        "k\xc3", "\x89y", "\x82\xac", "ab\xff"};
    std::mt19937 random(1);
    for (const std::string& key : keys) {
        int unsound = 0;
        std::string first;
        for (int trial = 0; trial < 1000; ++trial) {
            const std::string text = keyCutIntoItself(key, random);
            const std::string left = withoutKey(text, key);
            if (left.find(key) == std::string::npos &&
                folded(left).find(folded(key)) == std::string::npos && isTakenFrom(left, text)) {
                continue;
            }
            if (unsound++ == 0) first = text;
        }
        EXPECT_EQ(unsound, 0) << "key " << PrintToString(key) << ", first in "
                              << PrintToString(first) << " leaves "
                              << PrintToString(withoutKey(first, key));
    }
}

#ifndef __SANITIZE_ADDRESS__
TEST(KeyOutOfLog, TakesAKeyQuotedThousandsOfLayersDeepOutInOnePass) {
    // 192 KiB, for which taking out one layer at a time asked for 14 GB, 70000 times its size.
    const std::string text = "refused: " + nested(6000) + " (401)";
    const std::size_t before = bytesAllocated;
    const std::string left = withoutKey(text, KEY);
    const std::size_t asked = bytesAllocated - before;
    EXPECT_EQ(left, "refused:  (401)");
    EXPECT_LT(asked, 32 * text.size());
}
#endif

}  // namespace
}  // namespace voidhop
