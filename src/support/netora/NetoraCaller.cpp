/*
 * Runs a remote call through its attempts: `init` stores the call and builds its body, `send`
 * loads it, and a loader event or the timer leads to `onReply` or `fail`. A failure either sends
 * the same request again or is reported, after which the caller goes back to the pool. Events are
 * dispatched synchronously on the facade, and a listener may destroy the whole client meanwhile.
 * So the pointers and `request_` are checked again after a dispatch, and the methods that end a
 * call keep the caller alive.
 */
#include "support/netora/NetoraCaller.h"

#include "platform/app/Clock.h"
#include "platform/core/Characters.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "support/netora/Netora.h"
#include "support/netora/NetoraFactory.h"
#include "support/netora/NetoraFrame.h"

namespace voidhop {
namespace {

using Log = NetoraLogEvent;
using Verbosity = NetoraVerbosityEnum;
using std::to_string;

constexpr int CALLER_UID_RANGE = 1'000'000;
constexpr std::size_t LOGGED_ARGUMENT_CHARACTERS = 50;

// Counts decoded characters, not bytes, so the cut cannot split a UTF-8 sequence. A text of 50
// characters stays whole; one of 51 becomes its first 50 and "...".
std::string shortened(const std::string& text) {
    Characters characters = decodeUtf8(text);
    if (characters.size() <= LOGGED_ARGUMENT_CHARACTERS) return text;
    characters.resize(LOGGED_ARGUMENT_CHARACTERS);
    return encodeUtf8(characters) + "...";
}

std::string argumentsText(const Json& params) {
    std::string text;
    for (const auto& [key, value] : params.items()) {
        // The colon makes `text` non-empty after the first entry even if its key is empty, so the
        // separator test holds.
        text += (text.empty() ? "" : ", ") + key + ":" + shortened(toText(value));
    }
    return "[" + text + "]";
}

}  // namespace

// What sets one kind of failure apart. `status` is used when failures are reported as responses,
// `eventPrefix` when they are reported as error events; IO and security errors share a prefix, so
// `onError` hears both.
struct NetoraCaller::Failure {
    static const Failure IO, SECURITY, TIMEOUT;

    std::string_view name;
    std::uint32_t verbosityBit;
    Log::Type logType;
    int status;
    std::string_view eventPrefix;
};

const NetoraCaller::Failure NetoraCaller::Failure::IO{
    "IO error", Verbosity::LOG_IOERRORS, Log::LOG_ERROR, NetoraStatusEnum::NETORA_IO_ERROR,
    NetoraErrorEvent::ERROR};
const NetoraCaller::Failure NetoraCaller::Failure::SECURITY{
    "Security error", Verbosity::LOG_SECURITY_ERRORS, Log::LOG_ERROR,
    NetoraStatusEnum::NETORA_SECURITY_ERROR, NetoraErrorEvent::ERROR};
const NetoraCaller::Failure NetoraCaller::Failure::TIMEOUT{
    "Timeout", Verbosity::LOG_TIMEOUTS, Log::LOG_WARNING, NetoraStatusEnum::NETORA_TIMEOUT_ERROR,
    NetoraErrorEvent::TIMEOUT};

NetoraCaller::NetoraCaller(netora_ns::Access)
    : HttpLoader(Mode::REPLY),
      facade_(&Netora::getInstance()),
      factory_(&NetoraFactory::getInstance()),
      callerUID_(to_string(toInt(randomNumber() * CALLER_UID_RANGE))) {
    // These handlers stay connected while the caller is reused. They capture plain `this`, as a
    // shared pointer here would make the caller own itself.
    handlers_ += on(LoadEvent::COMPLETE, [this] { onReply(); });
    handlers_ += on(HttpStatusEvent::HTTP_STATUS, [this](auto& e) { onHttpStatus(e.status); });
    handlers_ += on(LoadErrorEvent::IO_ERROR, [this](const LoadErrorEvent& error) {
        fail(Failure::IO, ", text='" + error.text + "'");
    });
    handlers_ += on(LoadErrorEvent::SECURITY_ERROR, [this](const LoadErrorEvent& error) {
        fail(Failure::SECURITY, ", text='" + error.text + "'");
    });
}

void NetoraCaller::init(netora_ns::Access, const NetoraTargetData& callerData,
                        const std::string& callID, const std::string& remoteFunction,
                        const Json& params, std::uint32_t messageFormat, bool dispatchProgress,
                        int timeoutLimit, std::uint32_t retryCount) {
    request_ = HttpRequest{callerData.target};
    apiKey_ = callerData.apiKey;
    callID_ = callID;
    remoteFunction_ = remoteFunction;
    argumentsText_ = argumentsText(params);
    messageFormat_ = messageFormat;
    // Fixed for the length of the call, unlike the response type, which is read only when a
    // failure is reported.
    verbosityFlag_ = facade_->getVerbosityFlag();
    timeoutLimit_ = timeoutLimit;
    retryCount_ = initialRetryCount_ = retryCount;
    if (dispatchProgress) {
        // Connected per call and cut in `free`, so that a later call without progress reports does
        // not inherit it.
        progressReports_ = on(ProgressEvent::PROGRESS, [this](const ProgressEvent& progress) {
            tell(ProgressEvent(std::string(NetoraResponseEvent::PROGRESS) + callID_,
                               progress.bytesLoaded, progress.bytesTotal));
        });
    }

    ByteBuffer frame;
    try {
        writeNetoraRequest(frame, callerData.apiKey, remoteFunction, params, messageFormat);
    } catch (const std::runtime_error& error) {
        log(Log::LOG_ERROR, std::string("NetoraCaller: ") + error.what());
    }
    // A listener of the error logged above may have destroyed this caller, which leaves no request
    // to fill.
    if (request_) request_->body.emplace(frame.bytes().begin(), frame.bytes().end());
}

bool NetoraCaller::sendRequest(netora_ns::Access) {
    return send();
}

bool NetoraCaller::send() {
    if (request_ && logs(Verbosity::LOG_REQUESTS)) {
        log(Log::LOG_INFO, timePrefix(timestamp_) +
                               describe("Sending request", ", requestParams=" + argumentsText_));
    }
    // Checked after the log line, not before, because its listener may have ended the call.
    if (!request_) return false;

    load(*request_);
    // Set anew for each attempt: with a limit of 5000 and 2 retries, three timeouts in a row take
    // about 15 seconds before one is reported.
    if (timeoutLimit_ > 0) timeoutTimer_ = Clock::after(timeoutLimit_, [this] { onTimeout(); });
    responseStartLog_ = Clock::now();
    return true;
}

void NetoraCaller::onReply() {
    // A listener may destroy the factory and with it the pool's reference; this one keeps the
    // members valid until the method returns.
    const auto keepAlive = shared_from_this();
    timeoutTimer_.disconnect();

    std::optional<NetoraResponseEvent> response;
    try {
        response = readNetoraReply({takeData(), ByteOrder::LITTLE}, messageFormat_, callID_);
    } catch (const std::runtime_error& error) {
        log(Log::LOG_ERROR,
            describe(error.what(), ", messageFormat='" + to_string(messageFormat_) + "'"));
    }

    if (response && logs(Verbosity::LOG_RESPONSES)) {
        // A server that refuses the key may well quote it.
        const auto message = withoutKey(response->statusMessage.value_or("null"), apiKey_);
        const std::string details = durationDetail() + ", status=" + to_string(response->status) +
                                    ", statusMessage=" + message;
        log(Log::LOG_INFO, timePrefix(Timestamp()) + describe("Response", details));
    }
    // Comes before the return to the pool, so a listener that starts another call at once gets a
    // different caller and this one's fields stay intact.
    if (response) tell(std::move(*response));
    returnToPool();
}

void NetoraCaller::onHttpStatus(int status) {
    // The HTTP status is only logged here; the status in the response event comes from the reply's
    // JSON.
    if (!logs(Verbosity::LOG_HTTP_STATUS)) return;
    log(status == NetoraStatusEnum::OK ? Log::LOG_INFO : Log::LOG_ERROR,
        describe("HTTP Status received", ", status=" + to_string(status)));
}

void NetoraCaller::onTimeout() {
    close();
    fail(Failure::TIMEOUT, ", timeoutLimit=" + to_string(timeoutLimit_));
}

// Common end of every failed attempt. If a listener of the log line destroys the client, `free`
// has set `retryCount_` to 0, so the second branch runs and finds both pointers null.
void NetoraCaller::fail(const Failure& failure, const std::string& detail) {
    const auto keepAlive = shared_from_this();
    timeoutTimer_.disconnect();
    if (logs(failure.verbosityBit)) {
        log(failure.logType, timePrefix(Timestamp()) + describe(failure.name, durationDetail()));
    }
    if (retryCount_ > 0) {
        retry();
    } else {
        reportFailure(failure, describe(failure.name, detail));
        returnToPool();
    }
}

void NetoraCaller::retry() {
    --retryCount_;
    if (logs(Verbosity::LOG_RETRIES)) {
        // With 3 retries granted, the first one lowers the count to 2 and logs 3 - 2 = 1.
        const std::string retriesMade = to_string(initialRetryCount_ - retryCount_);
        log(Log::LOG_WARNING, describe("Retrying request", ", retryCount=" + retriesMade));
    }
    send();
}

void NetoraCaller::reportFailure(const Failure& failure, const std::string& text) {
    if (!facade_) return;
    if (facade_->getResponseType() == NetoraResponseHandleTypeEnum::EVENT_RESPONSE) {
        tell(NetoraErrorEvent(std::string(failure.eventPrefix) + callID_, text, remoteFunction_));
    } else {
        tell(NetoraResponseEvent(std::string(NetoraResponseEvent::RESPONSE) + callID_,
                                 failure.status, text, remoteFunction_));
    }
}

void NetoraCaller::returnToPool() {
    // `shared_from_this` needs a caller that is owned by a shared pointer, which is how the
    // factory makes them.
    if (factory_) factory_->destroyCaller({}, shared_from_this());
}

// Drops what belongs to the call, the key included, but keeps the handlers and both pointers for
// reuse. The empty `request_` is what makes `send` refuse until the next `init`.
void NetoraCaller::free(netora_ns::Access) {
    close();
    request_.reset();
    apiKey_.clear();
    argumentsText_.clear();
    retryCount_ = 0;
    timeoutTimer_.disconnect();
    progressReports_.disconnect();
}

void NetoraCaller::destroy(netora_ns::Access access) {
    free(access);
    handlers_.clear();
    facade_ = nullptr;
    factory_ = nullptr;
}

void NetoraCaller::log(Log::Type type, const std::string& message) {
    tell(Log(type, message, remoteFunction_));
}

void NetoraCaller::tell(Event&& event) {
    if (facade_) facade_->dispatchEvent(event);
}

// A timeout reads, for instance, "NetoraCaller: Timeout (callerUID=250000, remoteFunction=load,
// timeoutLimit=5000)". Details therefore start with their own comma.
std::string NetoraCaller::describe(std::string_view what, const std::string& details) const {
    return "NetoraCaller: " + std::string(what) + " (callerUID=" + callerUID_ +
           ", remoteFunction=" + remoteFunction_ + details + ")";
}

std::string NetoraCaller::timePrefix(const Timestamp& time) const {
    return logs(Verbosity::LOG_TIMESTAMPS) ? to_string(time.unixTime()) + " | " : "";
}

std::string NetoraCaller::durationDetail() const {
    if (!logs(Verbosity::LOG_RESPONSES_DURATION)) return "";
    // Measured from the latest attempt, since `send` resets the start; failures carry it as well
    // as responses.
    return ", responseDuration=" + numberText(roundHalfUp(Clock::now() - responseStartLog_));
}

}  // namespace voidhop
