/*
 * Keeps a map of named targets and starts remote calls on them. A call copies its target, takes a
 * caller from the pool, has it build the request and sends it; after that the caller reports by
 * dispatching events on this object. Verbosity and response type live here too, and the callers
 * read them back.
 */
#include "support/netora/Netora.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/core/Json.h"
#include "support/netora/NetoraCaller.h"
#include "support/netora/NetoraFactory.h"

namespace voidhop {
namespace {

std::unique_ptr<Netora> instance;

bool hasScheme(std::string host) {
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host.starts_with("http://") || host.starts_with("https://");
}

std::string urlOf(const Netora::OptionalText& host, const Netora::OptionalText& port,
                  std::string path) {
    if (!host) throw std::invalid_argument("Netora: No URL or host specified");
    if (!port) throw std::invalid_argument("Netora: No port specified for host '" + *host + "'");

    std::string server = hasScheme(*host) ? *host : "HTTP://" + *host;
    if (server.ends_with('/')) server.pop_back();
    if (path.starts_with('/')) path.erase(0, 1);
    return server + ":" + *port + "/" + path;
}

}  // namespace

Netora& Netora::getInstance() {
    if (!instance) instance.reset(new Netora(Token{}));
    return *instance;
}

Netora::Netora() {
    throw std::logic_error("Netora is singleton, use getInstance()");
}

void Netora::addTargetData(const std::string& name, const std::string& apiKey,
                           const OptionalText& url, const OptionalText& host,
                           const OptionalText& port, const OptionalText& path) {
    const std::string target = url ? *url : urlOf(host, port, path.value_or(""));
    // Replaces an entry of the same name. If `urlOf` throws, this is not reached and the old entry
    // stays.
    targets_[name] = {target, apiKey, name};
}

std::optional<NetoraTargetData> Netora::getTargetData(const std::string& name) const {
    const auto found = targets_.find(name);
    if (found == targets_.end()) return std::nullopt;
    return found->second;
}

std::vector<NetoraTargetData> Netora::getTargets() const {
    std::vector<NetoraTargetData> targets;
    for (const auto& [name, target] : targets_) targets.push_back(target);
    return targets;
}

bool Netora::sendRequest(const std::string& targetName, const std::string& callID,
                         const std::string& remoteFunction, const Json& params,
                         std::uint32_t messageFormat, bool dispatchProgress, int timeoutLimit,
                         std::uint32_t retryCount) {
    const auto target = getTargetData(targetName);
    if (!target) return false;

    const netora_ns::Access access;
    const auto caller = NetoraFactory::getInstance().getCaller(access);
    caller->init(access, *target, callID, remoteFunction, params, messageFormat, dispatchProgress,
                 timeoutLimit, retryCount);
    caller->sendRequest(access);
    // Tells that the target was found, not that the call went well; that arrives as an event.
    return true;
}

bool Netora::sendRequest(const std::string& targetName, const std::string& callID,
                         const std::string& remoteFunction) {
    return sendRequest(targetName, callID, remoteFunction, Json());
}

void Netora::setResponseType(std::uint32_t type) {
    using Types = NetoraResponseHandleTypeEnum;
    responseType_ = type == Types::EVENT_RESPONSE ? type : Types::MESSAGE_RESPONSE;
}

void Netora::destroy() {
    // Callers hold a plain pointer to this object, so they are ended before it goes. The reset
    // deletes `this`: touch no member after it.
    NetoraFactory::getInstance().destroy({});
    instance.reset();
}

}  // namespace voidhop
