#pragma once

#include <cstdint>

/// The numbers of the remote-call client. They travel in frames and add up to masks, so they are
/// plain integers.
namespace voidhop {

struct NetoraMessageFormatEnum {
    static constexpr std::uint32_t UNCOMPRESSED = 1;
    static constexpr std::uint32_t COMPRESSED = 2;
};

struct NetoraStatusEnum {
    static constexpr int OK = 200;
    static constexpr int ACCEPTED = 202;
    static constexpr int NO_CONTENT = 204;
    static constexpr int NOT_MODIFIED = 304;
    static constexpr int BAD_REQUEST = 400;
    static constexpr int WRONG_ARG = 400;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int METHOD_NOT_ALLOWED = 405;
    static constexpr int NOT_ACCEPTABLE = 406;
    static constexpr int REQUEST_TIMEOUT = 408;
    static constexpr int CONFLICT = 409;
    static constexpr int SERVER_ERR = 500;
    static constexpr int NOT_IMPLEMENTED = 501;
    static constexpr int SERVICE_UNAVAILABLE = 503;
    static constexpr int SERVICE_TIMEOUT = 504;

    // The client's own failures.
    static constexpr int NETORA_TIMEOUT_ERROR = 600;
    static constexpr int NETORA_IO_ERROR = 601;
    static constexpr int NETORA_SECURITY_ERROR = 602;
};

/// How a failed call is reported.
struct NetoraResponseHandleTypeEnum {
    /// As a response event with a status from 600 to 602.
    static constexpr std::uint32_t MESSAGE_RESPONSE = 0;
    /// As an error event.
    static constexpr std::uint32_t EVENT_RESPONSE = 1;
};

struct NetoraVerbosityEnum {
    static constexpr std::uint32_t LOG_REQUESTS = 1;
    static constexpr std::uint32_t LOG_TIMEOUTS = 2;
    static constexpr std::uint32_t LOG_IOERRORS = 4;
    static constexpr std::uint32_t LOG_SECURITY_ERRORS = 8;
    static constexpr std::uint32_t LOG_RESPONSES = 16;
    static constexpr std::uint32_t LOG_TIMESTAMPS = 32;
    static constexpr std::uint32_t LOG_RESPONSES_DURATION = 64;
    static constexpr std::uint32_t LOG_RETRIES = 128;
    static constexpr std::uint32_t LOG_HTTP_STATUS = 256;
};

}  // namespace voidhop
