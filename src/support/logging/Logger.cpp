/*
 * Turns the arguments of a log call into JSON values and passes them to the registered publishers.
 * The level filter sits in Logger::log, so whatever reaches publish is sent. Publishers are kept
 * in one shared list, and each receives either the separate values or a single joined text,
 * depending on its interface.
 */
#include "support/logging/Logger.h"

#include "platform/core/Json.h"
#include "support/logging/publisher/MultiPublisher.h"

namespace voidhop {
namespace {

MultiPublisher& rootList() {
    // Never destroyed, so that the destructor of a static object can still log.
    static auto* const list = new MultiPublisher;
    return *list;
}

// Opens up one level only, and nested values go through toText: {"a": 1} gives "{a: 1; }".
std::string describe(const Json& item) {
    if (item.is_array()) return "[" + toText(item) + "]";
    if (!item.is_object()) return toText(item);

    std::string text = "{";
    for (const auto& [key, value] : item.items()) text += key + ": " + toText(value) + "; ";
    return text + "}";
}

/// One line for each item, where a list given as the message counts as its elements.
std::string joinItems(const Json& message, const Json& extra) {
    std::string text;
    const auto append = [&text](const Json& item) {
        if (!text.empty()) text += '\n';
        text += describe(item);
    };
    // The message ["a", "b"] with the extra 1 gives three lines, whereas a list among the extras
    // stays on one line in brackets.
    if (message.is_array()) {
        for (const Json& item : message) append(item);
    } else {
        append(message);
    }
    for (const Json& item : extra) append(item);
    return text;
}

}  // namespace

void Logger::addPublisher(IPublisher& publisher) {
    rootList().add(publisher);
}

void Logger::setPublisher(IPublisher& publisher) {
    // Must come before the assignment, while the list still holds the old publishers.
    rootList().destroy();
    rootList().getPublisherList() = {&publisher};
}

IPublisher& Logger::publisher() {
    // Publishing directly through this object bypasses the filter in Logger::log.
    return rootList();
}

std::string_view Logger::getLogType(int level) {
    constexpr std::string_view NAMES[] = {"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    // The level is the index into the names, so the constants and this list must keep the same
    // order.
    return level >= DEBUG && level <= FATAL ? NAMES[level] : "";
}

Json Logger::valueOf(const Argument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) return *text;
    // Integers were turned into double on the way in, so those beyond 2^53 may be rounded.
    if (const auto* number = std::get_if<double>(&argument)) return *number;
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag;
    return *std::get<const Json*>(argument);
}

void Logger::publish(int level, const Argument& message, std::initializer_list<Argument> extra) {
    // A copy, so that a publisher may register another one without disturbing the loop below.
    const std::vector publishers = rootList().getPublisherList();
    if (publishers.empty()) {
        throw std::logic_error("Can't log. Please define a publisher or disable the Logger.");
    }

    const Json messageValue = valueOf(message);
    Json extraValues = Json::array();
    for (const Argument& argument : extra) extraValues.push_back(valueOf(argument));

    for (IPublisher* publisher : publishers) {
        // Complex publishers get the values as they are; the others get one text and an empty list
        // of extras.
        if (dynamic_cast<IComplexPublisher*>(publisher)) {
            publisher->publish(level, messageValue, extraValues);
        } else {
            publisher->publish(level, joinItems(messageValue, extraValues), Json::array());
        }
    }
}

}  // namespace voidhop
