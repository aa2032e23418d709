#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/netora/NetoraEnums.h"
#include "support/netora/NetoraEvents.h"
#include "support/netora/NetoraTargetData.h"

namespace voidhop {

/// The remote-call client: it calls the functions of a JSON API over HTTP, and every outcome,
/// progress report and log line of a call arrives here as an event.
class Netora : public EventDispatcher {
public:
    using OptionalText = std::optional<std::string>;

    /// Throws: there is only the instance of `getInstance`.
    Netora();
    static Netora& getInstance();

    /// Without a URL one is put together from host, port and path; throws `std::invalid_argument`
    /// if the host or the port is missing too.
    void addTargetData(const std::string& name, const std::string& apiKey,
                       const OptionalText& url = {}, const OptionalText& host = {},
                       const OptionalText& port = {}, const OptionalText& path = {});
    std::optional<NetoraTargetData> getTargetData(const std::string& name) const;
    void removeTargetData(const std::string& name) { targets_.erase(name); }
    std::vector<NetoraTargetData> getTargets() const;

    /// False, and nothing happens, when there is no such target. `params` is an object or null;
    /// `timeoutLimit` is in milliseconds, and none unless above 0.
    bool sendRequest(const std::string& targetName, const std::string& callID,
                     const std::string& remoteFunction, const Json& params,
                     std::uint32_t messageFormat = NetoraMessageFormatEnum::COMPRESSED,
                     bool dispatchProgress = false, int timeoutLimit = -1,
                     std::uint32_t retryCount = 0);
    bool sendRequest(const std::string& targetName, const std::string& callID,
                     const std::string& remoteFunction);

    template <class Listener>
    Connection onResponse(const std::string& callID, Listener listener) {
        return onCall<NetoraResponseEvent>(NetoraResponseEvent::RESPONSE, callID, listener);
    }
    template <class Listener>
    Connection onProgress(const std::string& callID, Listener listener) {
        return onCall<ProgressEvent>(NetoraResponseEvent::PROGRESS, callID, listener);
    }
    template <class Listener>
    Connection onError(const std::string& callID, Listener listener) {
        return onCall<NetoraErrorEvent>(NetoraErrorEvent::ERROR, callID, listener);
    }
    template <class Listener>
    Connection onTimeout(const std::string& callID, Listener listener) {
        return onCall<NetoraErrorEvent>(NetoraErrorEvent::TIMEOUT, callID, listener);
    }

    /// Bits of `NetoraVerbosityEnum`, for the calls made from now on.
    void setVerbosityFlag(std::uint32_t flag) { verbosityFlag_ = flag; }
    std::uint32_t getVerbosityFlag() const { return verbosityFlag_; }

    /// One of `NetoraResponseHandleTypeEnum`; any other number counts as the default.
    void setResponseType(std::uint32_t type);
    std::uint32_t getResponseType() const { return responseType_; }

    /// Abandons the calls in flight and deletes this instance; `getInstance` then starts afresh.
    void destroy();

private:
    struct Token {};
    explicit Netora(Token) {}

    template <class EventClass, class Listener>
    Connection onCall(std::string_view prefix, const std::string& callID, Listener& listener) {
        const std::string type = std::string(prefix) + callID;
        return on(EventType<EventClass>{type}, std::move(listener));
    }

    std::map<std::string, NetoraTargetData> targets_;
    std::uint32_t verbosityFlag_ = 0;
    std::uint32_t responseType_ = NetoraResponseHandleTypeEnum::MESSAGE_RESPONSE;
};

}  // namespace voidhop
