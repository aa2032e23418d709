#pragma once

#include <optional>
#include <string>

#include "platform/core/ByteBuffer.h"
#include "platform/network/HttpLoader.h"
#include "support/cargora2/events/CargoraEvents.h"
#include "support/cargora2/log/CargoraLogLevelEnum.h"

namespace voidhop {

/// The download side of an archive. A download that breaks is tried again, and one that was cut
/// short goes on from where it ended.
class CargoraURLStream : public EventDispatcher {
public:
    static constexpr const char* DEFAULT_RANGE_PARAM = "?offset=";

    CargoraURLStream(const CargoraURLStream&) = delete;
    CargoraURLStream& operator=(const CargoraURLStream&) = delete;

    /// Empty unless the archive is downloaded.
    const std::string& url() const { return url_; }

    virtual void destroy();

protected:
    CargoraURLStream(std::uint32_t maxRetryCount, double retryDelayMs, std::uint32_t logLevel,
                     std::string rangeLevelParam = DEFAULT_RANGE_PARAM);

    virtual void load(const HttpRequest& request);
    virtual void close() { stream_.close(); }
    bool connected() const { return stream_.connected(); }

    /// Every byte received so far.
    ByteBuffer& getData() { return buffer_; }
    /// A fresh empty buffer.
    void initBA(ByteOrder order) { buffer_ = ByteBuffer(order); }

    void logDebug(const std::string& message);
    void logInfo(const std::string& message);
    void logWarn(const std::string& message);
    void logFatal(const std::string& message);

private:
    void onProgress(const ProgressEvent& progress);
    void onComplete();
    void retryOrGiveUp();
    void requestRest();
    void detach();
    void log(std::uint32_t level, CargoraLogEvent::Type type, const std::string& message);

    std::uint32_t maxRetryCount_;
    double retryDelayMs_;
    std::uint32_t logLevel_;
    std::string rangeLevelParam_;

    std::string url_;
    ByteBuffer buffer_;
    std::uint32_t retryCount_ = 0;
    /// From the download's first progress report.
    std::optional<std::int64_t> fileSize_;
    /// A listener may destroy the archive while a download is being dealt with.
    bool downloading_ = false;

    HttpLoader stream_{HttpLoader::Mode::DOWNLOAD};
    Connections streamListeners_;
    Connection retryTimer_;
};

}  // namespace voidhop
