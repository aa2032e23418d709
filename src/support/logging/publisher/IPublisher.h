#pragma once

#include "platform/core/JsonFwd.h"

namespace voidhop {

/// Somewhere for log messages to go.
class IPublisher {
public:
    virtual ~IPublisher() = default;

    /// `extra` is the list of the arguments that followed the message.
    virtual void publish(int level, const Json& message, const Json& extra) = 0;
    virtual void clear() = 0;
    virtual void destroy() = 0;
};

/// Marks a publisher that wants a call's arguments as they were given, not joined into one text.
class IComplexPublisher : public IPublisher {};

}  // namespace voidhop
