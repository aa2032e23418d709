#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fcntl.h>

#include <span>

#include "harness/WireBytes.h"
#include "platform/core/ByteBuffer.h"
#include "platform/core/Zlib.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ByteBuffer, ReadsAndWritesInEitherByteOrder) {
    ByteBuffer buffer;
    buffer.writeUint32(0xf1020304);
    buffer.order = ByteOrder::LITTLE;
    buffer.writeUint32(0xf1020304);
    EXPECT_THAT(Bytes(buffer.bytes().begin(), buffer.bytes().end()),
                ElementsAre(0xf1, 2, 3, 4, 4, 3, 2, 0xf1));

    EXPECT_EQ(buffer.readUint32(), 0x040302f1u);
    buffer.order = ByteOrder::BIG;
    EXPECT_EQ(buffer.readUint32(), 0x040302f1u);
}

TEST(ByteBuffer, RefusesToReadPastItsEnd) {
    ByteBuffer buffer = ByteBuffer::ofStatic(asBytes("abc"), ByteOrder::BIG);
    EXPECT_THROW(buffer.readUint32(), std::runtime_error);
    EXPECT_THROW(buffer.slice(2, SIZE_MAX), std::runtime_error);
    EXPECT_THROW(buffer.slice(4, 0), std::runtime_error);
    EXPECT_EQ(asText(buffer.read(3).bytes()), "abc");
}

TEST(ByteBuffer, WritingLeavesThoseWhoShareItsBytesAlone) {
    ByteBuffer whole(Bytes{'a', 'b', 'c'}, ByteOrder::BIG);
    ByteBuffer piece = whole.slice(1, 1);
    whole.write(asBytes("def"));
    piece.write(asBytes("x"));
    EXPECT_EQ(asText(whole.bytes()), "abcdef");
    EXPECT_EQ(asText(piece.bytes()), "bx");
}

/// Built into the program as its own files are, and alone on the largest page that the system may
/// map a file's bytes with: were other bytes on that page, a read of theirs would map ours again.
constexpr std::size_t READ_ONLY_SIZE = 2 << 20;
extern "C" const std::uint8_t voidhop_test_read_only_bytes[READ_ONLY_SIZE];
asm(".pushsection .rodata\n"
    ".balign 0x200000\n"
    "voidhop_test_read_only_bytes: .fill 0x200000, 1, 0x72\n"  // 'r'
    ".balign 0x200000\n"
    ".popsection\n");
const std::span<const std::uint8_t, READ_ONLY_SIZE> READ_ONLY_BYTES(voidhop_test_read_only_bytes);

/// Whether this process has the page in its memory now.
bool isMapped(const void* address) {
    const int pages = open("/proc/self/pagemap", O_RDONLY);
    std::uint64_t entry = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(address) / sysconf(_SC_PAGESIZE) * 8;
    pread(pages, &entry, sizeof entry, static_cast<off_t>(at));
    close(pages);
    return entry >> 63;
}

/// Whether the system still holds the page of the file, ready for the next read.
bool isCached(const void* address) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    const auto start = reinterpret_cast<std::uintptr_t>(address) / page * page;
    return mincore(reinterpret_cast<void*>(start), page, &resident) == 0 && (resident & 1);
}

TEST(ByteBuffer, ReleasingBytesThatItDoesNotOwnLeavesThemIntact) {
    const std::vector<std::uint8_t> lasting(5 * sysconf(_SC_PAGESIZE), 'v');
    ByteBuffer buffer = ByteBuffer::ofStatic(lasting, ByteOrder::BIG);
    buffer.release();
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(std::ranges::count(lasting, 'v'), lasting.size());

    // The program's own pages leave its memory, and come back whole when they are read again.
    const volatile std::uint8_t* const middle = &READ_ONLY_BYTES[READ_ONLY_BYTES.size() / 2];
    EXPECT_EQ(*middle, 'r');
    ASSERT_TRUE(isMapped(const_cast<const std::uint8_t*>(middle)));
    ByteBuffer::ofStatic(READ_ONLY_BYTES, ByteOrder::BIG).release();
    EXPECT_FALSE(isMapped(const_cast<const std::uint8_t*>(middle)));
    EXPECT_TRUE(isCached(const_cast<const std::uint8_t*>(middle)));
    EXPECT_EQ(std::ranges::count(READ_ONLY_BYTES, 'r'), READ_ONLY_BYTES.size());
}

TEST(Zlib, InflatesUpToTheLimitAndNoFurther) {
    for (const std::size_t size : {0, 1, 300'000}) {
        const Bytes bytes(size, 'v');
        EXPECT_EQ(inflateBytes(deflateBytes(bytes), size), bytes);
    }
    EXPECT_THAT([] { inflateBytes(deflateBytes(Bytes(300'000)), 299'999); },
                ThrowsMessage<std::runtime_error>(StrEq("too much data")));
}

TEST(Zlib, RefusesAStreamThatIsCutOrDamaged) {
    std::string stream = storedZlib("orbit");
    EXPECT_EQ(asText(inflateBytes(asBytes(stream), 100)), "orbit");
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(inflateBytes(asBytes(stream).first(size), 100), std::runtime_error) << size;
    }
    stream[8] = 'x';
    EXPECT_THROW(inflateBytes(asBytes(stream), 100), std::runtime_error);
}

}  // namespace
}  // namespace voidhop
