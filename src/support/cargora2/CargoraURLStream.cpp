/*
 * Downloads a file into buffer_, over several requests if needed, and sends LoadEvent::COMPLETE
 * once at least the expected size is there. Each finished response is appended in onComplete(); a
 * short one, or an IO error, goes to retryOrGiveUp(), which asks for the rest starting at the
 * buffer's size. Because events can run listeners that destroy the object, downloading_ is checked
 * again after dispatching, before the work goes on.
 */
#include "support/cargora2/CargoraURLStream.h"

#include "platform/app/Clock.h"

namespace voidhop {

using std::to_string;

CargoraURLStream::CargoraURLStream(std::uint32_t maxRetryCount, double retryDelayMs,
                                   std::uint32_t logLevel, std::string rangeLevelParam)
    : maxRetryCount_(maxRetryCount),
      retryDelayMs_(retryDelayMs),
      logLevel_(logLevel),
      rangeLevelParam_(std::move(rangeLevelParam)) {}

void CargoraURLStream::load(const HttpRequest& request) {
    // Drops the listeners and any pending retry of an earlier download. It also clears
    // downloading_, so it has to come before the flag is set below.
    detach();
    streamListeners_ += stream_.on(ProgressEvent::PROGRESS, [this](auto& e) { onProgress(e); });
    streamListeners_ += stream_.on(LoadEvent::COMPLETE, [this] { onComplete(); });
    streamListeners_ += stream_.on(LoadErrorEvent::IO_ERROR, [this] { retryOrGiveUp(); });
    streamListeners_ += stream_.on(LoadErrorEvent::SECURITY_ERROR, [this](LoadErrorEvent& error) {
        dispatchEvent(CargoraErrorEvent(CargoraErrorEvent::SECURITY_ERROR,
                                        "CargoraURLStream: " + error.text));
    });

    url_ = request.url;
    fileSize_.reset();
    retryCount_ = 0;
    downloading_ = true;
    initBA(ByteOrder::LITTLE);
    stream_.load(request);
    logInfo("CargoraURLStream: Starting to download from '" + url_ + "'");
}

void CargoraURLStream::onProgress(const ProgressEvent& progress) {
    if (!fileSize_) {
        // Kept from the first report, as a resumed request may report just the size of the
        // remainder.
        fileSize_ = progress.bytesTotal;
        logInfo("CargoraURLStream: File size=" + to_string(progress.bytesTotal));
    }
    // buffer_ holds finished responses and the report covers the current one, so nothing counts
    // twice. With 600 of 1000 bytes buffered, a resumed request at 100 is reported as 700 of 1000.
    dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS,
                                std::ssize(buffer_.bytes()) + progress.bytesLoaded, *fileSize_));
    logDebug("CargoraURLStream: Load progress (bytesLoaded=" + to_string(progress.bytesLoaded) +
             ", bytesTotal=" + to_string(progress.bytesTotal) + ")");
}

void CargoraURLStream::onComplete() {
    try {
        buffer_.write(stream_.takeData());
    } catch (const std::bad_alloc& error) {
        dispatchEvent(CargoraLogEvent(
            CargoraLogEvent::LOG_FATAL,
            std::string("CargoraURLStream: Error reading block data - ") + error.what()));
        return;
    }

    const std::int64_t size = std::ssize(buffer_.bytes());
    // Without any progress report the expected size is 0, and whatever arrived counts as complete.
    if (size < fileSize_.value_or(0)) {
        retryOrGiveUp();
        return;
    }
    logInfo("CargoraURLStream: Download from '" + url_ + "' finished");
    // Sends equal numbers before COMPLETE, so that the archive's isLoaded() can already hold when
    // its listeners run, even if no progress was reported earlier.
    dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, size, size));
    if (!downloading_) return;
    // Detached before the event, since a listener may start a new load() in it, whose listeners
    // would otherwise be removed here.
    detach();
    dispatchEvent(LoadEvent(LoadEvent::COMPLETE));
}

void CargoraURLStream::retryOrGiveUp() {
    // Counts failures over the whole download, not per request. With maxRetryCount_ at 3, three
    // retries are made and the fourth failure gives up; with 0 the first one does.
    if (++retryCount_ > maxRetryCount_) {
        logFatal("CargoraURLStream: Exceeded max number of retries (" + to_string(retryCount_) +
                 ") for file '" + url_ + "'");
        return;
    }
    logWarn("CargoraURLStream: Retrying download (url='" + url_ + "', retryNum=" +
            to_string(retryCount_) + ", offset=" + to_string(buffer_.size()) + ")");
    if (!downloading_) return;
    if (retryDelayMs_ > 0) {
        retryTimer_ = Clock::after(retryDelayMs_, [this] { requestRest(); });
    } else {
        requestRest();
    }
}

void CargoraURLStream::requestRest() {
    // A response that broke off was never added to buffer_, so its part is requested again. With
    // the default parameter and 600 bytes held, the URL ends in "?offset=600".
    stream_.load({url_ + rangeLevelParam_ + to_string(buffer_.size())});
}

void CargoraURLStream::detach() {
    downloading_ = false;
    retryTimer_.disconnect();
    streamListeners_.clear();
}

void CargoraURLStream::destroy() {
    // Comes before closing, so that events raised by the close no longer reach this object.
    detach();
    stream_.close();
    url_.clear();
    buffer_.clear();
}

void CargoraURLStream::logDebug(const std::string& message) {
    log(CargoraLogLevelEnum::LOG_DEBUG, CargoraLogEvent::LOG_DEBUG, message);
}

void CargoraURLStream::logInfo(const std::string& message) {
    log(CargoraLogLevelEnum::LOG_INFO, CargoraLogEvent::LOG_INFO, message);
}

void CargoraURLStream::logWarn(const std::string& message) {
    log(CargoraLogLevelEnum::LOG_WARN, CargoraLogEvent::LOG_WARN, message);
}

void CargoraURLStream::logFatal(const std::string& message) {
    log(CargoraLogLevelEnum::LOG_FATAL, CargoraLogEvent::LOG_FATAL, message);
}

void CargoraURLStream::log(std::uint32_t level, CargoraLogEvent::Type type,
                           const std::string& message) {
    // logLevel_ is a bit mask: a message goes out if its level's bit is set, and a mask of 0
    // silences all four log methods.
    if (logLevel_ & level) dispatchEvent(CargoraLogEvent(type, message));
}

}  // namespace voidhop
