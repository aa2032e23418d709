#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "platform/core/StaticOnly.h"
#include "support/logging/publisher/IPublisher.h"

namespace voidhop {

/// Where all diagnostics go: `Logger::info("Level loaded.")`. A call takes any number of texts,
/// numbers, booleans and JSON values, and hands them to every publisher as one message.
class Logger : StaticOnly {
public:
    static constexpr int DEBUG = 0;
    static constexpr int INFO = 1;
    static constexpr int WARN = 2;
    static constexpr int ERROR = 3;
    static constexpr int FATAL = 4;
    static constexpr std::string_view VERSION = "Version 0.7.5";

    Logger() : StaticOnly("No instantiation is required. All methods are class methods.") {}

    static void debug(const auto&... arguments) { log(DEBUG, arguments...); }
    static void info(const auto&... arguments) { log(INFO, arguments...); }
    static void warn(const auto&... arguments) { log(WARN, arguments...); }
    static void error(const auto&... arguments) { log(ERROR, arguments...); }
    static void fatal(const auto&... arguments) { log(FATAL, arguments...); }

    /// Throws `std::logic_error` when the call passes the filter and there is no publisher.
    static void log(int level, const auto& message, const auto&... extra) {
        if (enabled_ && level >= logLevel_) publish(level, view(message), {view(extra)...});
    }

    /// The publisher must live for as long as anything logs.
    static void addPublisher(IPublisher& publisher);
    /// Destroys the registered publishers and leaves this as the only one.
    static void setPublisher(IPublisher& publisher);
    /// All registered publishers as one.
    static IPublisher& publisher();

    static bool enabled() { return enabled_; }
    static void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Calls below this level are dropped.
    static int logLevel() { return logLevel_; }
    static void setLogLevel(int level) { logLevel_ = level; }

    /// The name of a level; empty for a number that is none.
    static std::string_view getLogType(int level);

private:
    // Arguments travel as views, so that those who log need not compile the JSON library.
    using Argument = std::variant<std::string_view, double, bool, const Json*>;

    template <class T>
    static Argument view(const T& value) {
        if constexpr (std::same_as<T, Json>) {
            return &value;
        } else if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::string_view(value);
        }
    }

    static Json valueOf(const Argument& argument);
    static void publish(int level, const Argument& message, std::initializer_list<Argument> extra);

    static inline bool enabled_ = true;
    static inline int logLevel_ = DEBUG;
};

}  // namespace voidhop
