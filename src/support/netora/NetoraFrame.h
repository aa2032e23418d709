#pragma once

#include <string>

#include "platform/core/ByteBuffer.h"
#include "support/netora/NetoraEvents.h"

/// What goes over the wire for a remote call.
///
/// A request is "DREQ", the message format, the message's length (both 32-bit little-endian) and
/// the message {"key", "call", "args"}. A reply is a head of 12 bytes that is skipped, and a JSON
/// object in the format of its request. Failures throw `std::runtime_error` with a text for the
/// log.
namespace voidhop {

/// After a failure `frame` holds as much as was built.
void writeNetoraRequest(ByteBuffer& frame, const std::string& apiKey,
                        const std::string& remoteFunction, const Json& params,
                        std::uint32_t messageFormat);

NetoraResponseEvent readNetoraReply(ByteBuffer reply, std::uint32_t messageFormat,
                                    const std::string& callID);

}  // namespace voidhop
