#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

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
    };
    for (const auto& [text, key, left] : cases) EXPECT_EQ(withoutKey(text, key), left) << text;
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
