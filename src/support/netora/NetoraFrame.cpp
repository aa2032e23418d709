/*
 * Turns a call into the bytes of a request and the bytes of a reply into a response event. Both
 * directions go through JSON text, deflated or inflated when the format is COMPRESSED. Each step
 * runs inside `attempt`, which gives failures one wording and one exception type, so the caller
 * needs a single catch.
 */
#include "support/netora/NetoraFrame.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Zlib.h"
#include "support/netora/NetoraEnums.h"

namespace voidhop {
namespace {

using Format = NetoraMessageFormatEnum;

constexpr std::size_t REPLY_HEAD_BYTES = 12;
// 4 << 20 is 4,194,304 bytes. The limit is needed because a small compressed reply can inflate to
// a very large text.
constexpr std::size_t MAX_INFLATED_REPLY_BYTES = 4 << 20;

bool isKnown(std::uint32_t format) {
    return format == Format::UNCOMPRESSED || format == Format::COMPRESSED;
}

/// Runs one step of the work, and words its failure.
template <class Step>
auto attempt(const std::string& doing, Step step, const std::string& detail = "") {
    // Catches any standard exception and rethrows it as `std::runtime_error`, the type that
    // `NetoraCaller` catches.
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error("Error " + doing + " message data - " + error.what() + detail);
    }
}

Json parseObject(ByteView text) {
    Json message;
    try {
        message = parseJson(asText(text));
    } catch (const std::runtime_error&) {
        // The parser's reason quotes the text, and a server may echo the API key.
    }
    // After a failed parse `message` is still null, so this one test covers both broken text and
    // valid JSON of another kind, such as a list.
    if (!message.is_object()) throw std::runtime_error("it is no JSON object");
    return message;
}

std::uint32_t toStatus(const Json& value) {
    const double number = toNumber(value);
    // Converting a double outside the target's range is undefined, hence the bounds: -5 and NaN
    // give 0, 200.7 gives 200, and 1e12 gives the largest 32-bit value.
    return number > 0 ? static_cast<std::uint32_t>(std::min<double>(number, UINT32_MAX)) : 0;
}

std::optional<std::string> toOptionalText(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return toText(value);
}

}  // namespace

void writeNetoraRequest(ByteBuffer& frame, const std::string& apiKey,
                        const std::string& remoteFunction, const Json& params,
                        std::uint32_t messageFormat) {
    const std::string format = "'" + std::to_string(messageFormat) + "'";
    const std::string detail = " (messageFormat=" + format + ")";
    const Json call = {{"key", apiKey}, {"call", remoteFunction}, {"args", params}};
    const auto write = [&] { return call.dump(); };
    const std::string text = attempt("writing", write, detail);

    frame.order = ByteOrder::LITTLE;
    frame.write(asBytes("DREQ"));
    frame.writeUint32(messageFormat);
    // Tested after the tag and the number are written, so an unknown format leaves a frame of 8
    // bytes.
    if (!isKnown(messageFormat))
        throw std::runtime_error("Invalid message format (" + format + ")");

    Bytes message(text.begin(), text.end());
    if (messageFormat == Format::COMPRESSED) {
        const auto compress = [&] { return deflateBytes(message); };
        message = attempt("compressing", compress, detail);
    }
    // The length is that of the message as sent, after compression. An uncompressed message of 30
    // bytes makes a frame of 4 + 4 + 4 + 30 = 42.
    frame.writeUint32(static_cast<std::uint32_t>(message.size()));
    frame.write(message);
}

NetoraResponseEvent readNetoraReply(ByteBuffer reply, std::uint32_t messageFormat,
                                    const std::string& callID) {
    attempt("writing", [&] { reply.read(REPLY_HEAD_BYTES); });
    if (!isKnown(messageFormat)) throw std::runtime_error("Invalid message format");

    ByteView text = reply.read(reply.available()).bytes();
    // Declared outside the branch because `text` becomes a view of it and is still read by the
    // parser below.
    Bytes inflated;
    if (messageFormat == Format::COMPRESSED) {
        inflated =
            attempt("uncompressing", [&] { return inflateBytes(text, MAX_INFLATED_REPLY_BYTES); });
        text = inflated;
    }
    Json message = attempt("parsing", [&] { return parseObject(text); });

    NetoraResponseEvent response(std::string(NetoraResponseEvent::RESPONSE) + callID,
                                 toStatus(member(message, "status")),
                                 toOptionalText(member(message, "statusMessage")),
                                 toOptionalText(member(message, "targetFunction")).value_or(""));
    response.found = toInt(toNumber(member(message, "found")));
    // Moves the value out, so it comes after the other fields are read. A reply without "data"
    // gives null.
    response.setData(std::move(message["data"]));
    return response;
}

}  // namespace voidhop
