#pragma once

#include <cstdint>

#include "platform/core/EventDispatcher.h"

/// What anything that loads bytes tells its listeners.
namespace voidhop {

struct LoadEvent : Event {
    static constexpr EventType<LoadEvent> COMPLETE{"complete"};

    using Event::Event;
};

struct ProgressEvent : Event {
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(std::string_view type, std::int64_t bytesLoaded, std::int64_t bytesTotal)
        : Event(type), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    std::int64_t bytesLoaded;
    /// 0 when the server does not say.
    std::int64_t bytesTotal;
};

struct LoadErrorEvent : Event {
    static constexpr EventType<LoadErrorEvent> IO_ERROR{"ioError"};
    /// An address that is neither http nor https, or a certificate that cannot be verified.
    static constexpr EventType<LoadErrorEvent> SECURITY_ERROR{"securityError"};

    LoadErrorEvent(std::string_view type, std::string text) : Event(type), text(std::move(text)) {}

    std::string text;
};

struct HttpStatusEvent : Event {
    static constexpr EventType<HttpStatusEvent> HTTP_STATUS{"httpStatus"};

    explicit HttpStatusEvent(int status) : Event(HTTP_STATUS), status(status) {}

    int status;
};

}  // namespace voidhop
