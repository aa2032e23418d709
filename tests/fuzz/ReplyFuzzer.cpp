/*
 * Reads the input as a whole reply, which merely has to be refused or read in good order, and then
 * as a message body in both formats, which have to agree.
 */
#include "fuzz/Fuzzer.h"
#include "harness/WireBytes.h"
#include "platform/core/Json.h"
#include "support/netora/NetoraEnums.h"
#include "support/netora/NetoraFrame.h"

namespace voidhop {
namespace {

/// None for a reply that is refused.
std::optional<Json> dataOf(const std::string& reply, std::uint32_t format) {
    try {
        const ByteBuffer bytes(Bytes(reply.begin(), reply.end()), ByteOrder::LITTLE);
        return std::optional<Json>(std::in_place, readNetoraReply(bytes, format, "id").data());
    } catch (const std::runtime_error&) {
        // Other kinds of exception pass through and count as findings.
        return std::nullopt;
    }
}

}  // namespace

void fuzz(const std::string& input) {
    using Format = NetoraMessageFormatEnum;
    const std::string head(12, 'h');
    dataOf(input, Format::COMPRESSED);

    const auto plain = dataOf(head + input, Format::UNCOMPRESSED);
    const auto compressed = dataOf(head + storedZlib(input), Format::COMPRESSED);
    // Two refusals are equal as well, so a body may be bad as long as both formats refuse it.
    require(plain == compressed, "a message means the same in both formats");
}

}  // namespace voidhop
