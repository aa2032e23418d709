/*
 * Builds the events that carry a call's outcome and its log lines, handing texts over by move.
 */
#include "support/netora/NetoraEvents.h"

#include "platform/core/Json.h"

namespace voidhop {

NetoraResponseEvent::NetoraResponseEvent(std::string_view type, std::uint32_t status,
                                         std::optional<std::string> statusMessage,
                                         std::string remoteFunction)
    : Event(type),
      status(status),
      statusMessage(std::move(statusMessage)),
      remoteFunction(std::move(remoteFunction)),
      data_(std::make_shared<Json>()) {}

void NetoraResponseEvent::setData(Json data) {
    // Puts a new value in place instead of changing the shared one, so a copy of the event made
    // earlier keeps its data.
    data_ = std::make_shared<Json>(std::move(data));
}

NetoraErrorEvent::NetoraErrorEvent(std::string_view type, std::string errorMessage,
                                   std::string remoteFunction)
    : Event(type),
      errorMessage(std::move(errorMessage)),
      remoteFunction(std::move(remoteFunction)) {}

NetoraLogEvent::NetoraLogEvent(std::string_view type, std::string logMessage,
                               std::string remoteFunction)
    : Event(type), logMessage(std::move(logMessage)), remoteFunction(std::move(remoteFunction)) {}

}  // namespace voidhop
