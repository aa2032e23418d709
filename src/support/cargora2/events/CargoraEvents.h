/*
 * Defines two events that carry one text each, for failures and for log lines. The kinds are
 * compile-time constants, and their type is tied to the struct that they belong to. A sender
 * passes one of them with the text to the constructor, and `clone` repeats that call with the
 * stored values.
 */
#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

/// How an archive reports its failures and its log lines.
namespace voidhop {

struct CargoraErrorEvent : Event {
    using Type = EventType<CargoraErrorEvent>;
    // `EventType` is instantiated here while the struct is still incomplete, so it must not need
    // the struct's size or members.
    static constexpr Type IO_ERROR{"cargoraErrorEvent:ioError"};
    static constexpr Type SECURITY_ERROR{"cargoraErrorEvent:securityError"};
    static constexpr Type DECOMPRESSION_ERROR{"cargoraErrorEvent:decompressionError"};
    static constexpr Type UNSUPPORTED_VERSION_ERROR{"cargoraErrorEvent:unsupportedVersionError"};
    static constexpr Type INVALID_FILE_ERROR{"cargoraErrorEvent:invalidFileError"};
    static constexpr Type PARSE_METADATA_ERROR{"cargoraErrorEvent:parseMetadataError"};
    static constexpr Type PARSE_INDEX_ERROR{"cargoraErrorEvent:parseIndexError"};
    static constexpr Type PREPARE_DATA_ERROR{"cargoraErrorEvent:prepareDataError"};
    static constexpr Type ADD_CHUNK_ERROR{"cargoraErrorEvent:addChunkError"};

    CargoraErrorEvent(std::string_view type, std::string text)
        : Event(type), text(std::move(text)) {}

    // Only the type and the text are handed on; whatever else the base holds starts afresh.
    CargoraErrorEvent clone() const { return {type, text}; }

    std::string text;
};

struct CargoraLogEvent : Event {
    using Type = EventType<CargoraLogEvent>;
    static constexpr Type LOG_DEBUG{"cargoraLogEvent:logDebug"};
    static constexpr Type LOG_INFO{"cargoraLogEvent:logInfo"};
    static constexpr Type LOG_WARN{"cargoraLogEvent:logWarn"};
    static constexpr Type LOG_ERROR{"cargoraLogEvent:logError"};
    static constexpr Type LOG_FATAL{"cargoraLogEvent:logFatal"};

    CargoraLogEvent(std::string_view type, std::string logMessage)
        : Event(type), logMessage(std::move(logMessage)) {}

    // As with the error event, the copy is built anew from two values.
    CargoraLogEvent clone() const { return {type, logMessage}; }

    std::string logMessage;
};

}  // namespace voidhop
