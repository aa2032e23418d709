#pragma once

#include <string>
#include <string_view>

namespace voidhop {

/// A server that takes remote calls.
struct NetoraTargetData {
    /// The URL to which the calls are posted.
    std::string target;
    /// A secret: it leaves the client only inside a frame, never in a log.
    std::string apiKey;
    std::string targetName;

    NetoraTargetData clone() const { return *this; }
};

/// What a server says, fit for a log: every key that it quotes is taken out, in capitals or not,
/// as is a key that it quotes inside itself, which taking out the inner one brings together. An
/// empty key takes nothing out. Whatever bytes are around the key, none of its bytes are left: a
/// key that is not whole characters goes with each character that it cuts into, and a stray byte
/// that would make a character with the stray bytes before it once a key between them is gone is
/// left out as well.
std::string withoutKey(std::string_view text, std::string_view key);

}  // namespace voidhop
