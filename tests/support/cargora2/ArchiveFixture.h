/*
 * Gives the archive tests a buffer made from a string and an archive that records what it reports.
 * The recording listeners are attached during construction, before anything can be loaded, so a
 * test can load and then compare the lists directly.
 */
#pragma once

#include <gmock/gmock.h>

#include "harness/WireBytes.h"
#include "support/cargora2/Cargora.h"

namespace voidhop {

inline constexpr std::uint32_t EVERY_LOG_LEVEL = 31;

// The buffer gets its own copy of the bytes, so a temporary string will do.
inline ByteBuffer bufferOf(const std::string& bytes) {
    return {Bytes(bytes.begin(), bytes.end()), ByteOrder::LITTLE};
}

/// An archive, with everything that it has said.
struct WatchedArchive : Cargora {
    explicit WatchedArchive(std::uint32_t logLevel = CargoraLogLevelEnum::LOG_FATAL,
                            std::uint32_t maxRetryCount = 0, double retryDelayMs = 0)
        : Cargora(maxRetryCount, retryDelayMs, DEFAULT_RANGE_PARAM, logLevel) {
        using Error = CargoraErrorEvent;
        using Log = CargoraLogEvent;
        for (const auto type :
             {Error::SECURITY_ERROR, Error::DECOMPRESSION_ERROR, Error::UNSUPPORTED_VERSION_ERROR,
              Error::INVALID_FILE_ERROR, Error::PARSE_INDEX_ERROR, Error::PREPARE_DATA_ERROR}) {
            // The listeners hold the address of this object, so it must stay where it was built.
            listeners += on(type, [this](const Error& error) {
                // Keeps what follows the colon of the event type. Without a colon, find() gives
                // npos, npos + 1 wraps to 0 and the whole type is kept.
                events.push_back(error.type.substr(error.type.find(':') + 1));
                errorTexts.push_back(error.text);
            });
        }
        for (const auto type : {Log::LOG_DEBUG, Log::LOG_INFO, Log::LOG_WARN, Log::LOG_FATAL}) {
            listeners += on(type, [this](const Log& line) { logs.push_back(line.logMessage); });
        }
        listeners += on(LoadEvent::COMPLETE, [this] { events.push_back("complete"); });
    }

    /// Errors and completion, in order.
    std::vector<std::string> events;
    std::vector<std::string> errorTexts;
    std::vector<std::string> logs;
    // Destroyed before the lists above and before the archive itself, both of which the listeners
    // refer to.
    Connections listeners;
};

}  // namespace voidhop
