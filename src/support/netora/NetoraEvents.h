#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/JsonFwd.h"
#include "platform/network/LoadEvents.h"

/// What the remote-call client tells its users. The type of an outcome ends in the id of its call.
namespace voidhop {

class NetoraResponseEvent : public Event {
public:
    static constexpr std::string_view RESPONSE = "neto:";
    /// The `ProgressEvent` of a reply on its way.
    static constexpr std::string_view PROGRESS = "neto:progress:";

    NetoraResponseEvent(std::string_view type, std::uint32_t status,
                        std::optional<std::string> statusMessage, std::string remoteFunction);

    /// Null unless the reply had some.
    const Json& data() const { return *data_; }
    void setData(Json data);

    std::uint32_t status;
    std::optional<std::string> statusMessage;
    std::string remoteFunction;
    int found = 0;

private:
    std::shared_ptr<const Json> data_;
};

struct NetoraErrorEvent : Event {
    static constexpr std::string_view ERROR = "neto:error:";
    static constexpr std::string_view TIMEOUT = "neto:timeout:";

    NetoraErrorEvent(std::string_view type, std::string errorMessage, std::string remoteFunction);

    std::string errorMessage;
    std::string remoteFunction;
};

struct NetoraLogEvent : Event {
    using Type = EventType<NetoraLogEvent>;
    static constexpr Type LOG_DEBUG{"netoraLogEvent:logDebug"};
    static constexpr Type LOG_INFO{"netoraLogEvent:logInfo"};
    static constexpr Type LOG_WARNING{"netoraLogEvent:logWarning"};
    static constexpr Type LOG_ERROR{"netoraLogEvent:logError"};

    NetoraLogEvent(std::string_view type, std::string logMessage, std::string remoteFunction);

    std::string logMessage;
    std::string remoteFunction;
};

}  // namespace voidhop
