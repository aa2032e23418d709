#pragma once

#include <string>

#include "support/logging/publisher/IPublisher.h"

namespace voidhop {

/// The log of the run, kept in memory as one text with a line for each message.
class StringPublisher : public IPublisher {
public:
    static StringPublisher& getInstance();

    /// Throws: there is only the instance of `getInstance`.
    StringPublisher();

    /// Keeps the text so far.
    void init(bool logTimestamp = false) { logTimestamp_ = logTimestamp; }

    void publish(int level, const Json& message, const Json& extra) override;
    void clear() override { dump_.clear(); }
    void destroy() override { clear(); }

    const std::string& dump() const { return dump_; }

    /// Whether each line begins with the local time.
    bool logTimestamp() const { return logTimestamp_; }
    void setLogTimestamp(bool logTimestamp) { logTimestamp_ = logTimestamp; }

private:
    struct Token {};
    explicit StringPublisher(Token) {}

    std::string dump_;
    bool logTimestamp_ = false;
};

}  // namespace voidhop
