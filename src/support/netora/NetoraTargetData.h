#pragma once

#include <string>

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

}  // namespace voidhop
