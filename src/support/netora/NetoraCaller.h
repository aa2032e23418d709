#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/network/HttpLoader.h"
#include "support/ferrolis/types/Timestamp.h"
#include "support/netora/NetoraAccess.h"
#include "support/netora/NetoraEvents.h"
#include "support/netora/NetoraTargetData.h"

namespace voidhop {

class Netora;
class NetoraFactory;

/// Carries one remote call at a time from its first send to its outcome, which it dispatches on
/// `Netora` before it goes back to the pool. Only those two use it.
class NetoraCaller : private HttpLoader, public std::enable_shared_from_this<NetoraCaller> {
public:
    explicit NetoraCaller(netora_ns::Access);

    /// Takes on a call and builds its frame.
    void init(netora_ns::Access, const NetoraTargetData& callerData, const std::string& callID,
              const std::string& remoteFunction, const Json& params, std::uint32_t messageFormat,
              bool dispatchProgress, int timeoutLimit, std::uint32_t retryCount);
    /// False when it has no call.
    bool sendRequest(netora_ns::Access);
    /// Ends the call; the caller is ready for the next.
    void free(netora_ns::Access);
    /// Ends the caller for good.
    void destroy(netora_ns::Access);

private:
    /// One of the ways in which an attempt can fail.
    struct Failure;

    bool send();
    void onReply();
    void onHttpStatus(int status);
    void onTimeout();
    void fail(const Failure& failure, const std::string& detail);
    void retry();
    void reportFailure(const Failure& failure, const std::string& text);
    void returnToPool();

    bool logs(std::uint32_t verbosityBit) const { return verbosityFlag_ & verbosityBit; }
    void log(NetoraLogEvent::Type type, const std::string& message);
    void tell(Event&& event);
    std::string describe(std::string_view what, const std::string& details) const;
    std::string timePrefix(const Timestamp& time) const;
    std::string durationDetail() const;

    // Null once destroyed, which any listener of any event may bring about.
    Netora* facade_;
    NetoraFactory* factory_;
    Timestamp timestamp_;
    std::string callerUID_;
    Connections handlers_;

    /// None while the caller is free.
    std::optional<HttpRequest> request_;
    std::string apiKey_;
    std::string callID_;
    std::string remoteFunction_;
    std::string argumentsText_;
    std::uint32_t messageFormat_ = 0;
    std::uint32_t verbosityFlag_ = 0;
    int timeoutLimit_ = 0;
    std::uint32_t retryCount_ = 0;
    std::uint32_t initialRetryCount_ = 0;
    double responseStartLog_ = 0;
    Connection timeoutTimer_;
    Connection progressReports_;
};

}  // namespace voidhop
