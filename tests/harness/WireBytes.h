#pragma once

#include <cstdint>
#include <string>

/// Bytes put together by hand, so that a format is checked without the code that writes it.
namespace voidhop {

inline std::string littleEndian(std::size_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

/// A zlib stream of one stored block, 11 bytes longer than its content of at most 65,535.
inline std::string storedZlib(const std::string& content) {
    constexpr std::uint32_t ADLER_MODULUS = 65521;
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : content) {
        a = (a + byte) % ADLER_MODULUS;
        b = (b + a) % ADLER_MODULUS;
    }
    const std::string lengthAndComplement = littleEndian(content.size() | ~content.size() << 16);
    const std::string checksum{char(b >> 8), char(b), char(a >> 8), char(a)};
    return "\x78\x01\x01" + lengthAndComplement + content + checksum;
}

inline std::string xbaBlock(const std::string& signature, const std::string& payload) {
    return signature + littleEndian(payload.size()) + payload;
}

inline std::string xbaHeader(std::size_t version = 1, std::size_t metadataLength = 0) {
    constexpr std::size_t CREATED = 1330956422;  // 2012-03-05 14:07:02 UTC
    return xbaBlock("XHDR",
                    littleEndian(version) + littleEndian(CREATED) + littleEndian(metadataLength));
}

inline std::string xbaArchive(const std::string& index, const std::string& streams) {
    const std::string middle =
        xbaBlock("XIIM", storedZlib("{}")) + xbaBlock("XIFI", storedZlib(index));
    return xbaHeader(1, middle.size()) + middle + xbaBlock("XDAT", streams);
}

}  // namespace voidhop
