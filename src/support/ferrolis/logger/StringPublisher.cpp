/*
 * Collects log messages in one string that grows until it is cleared. Each message is turned into
 * text, tidied and appended behind an optional time stamp and a tag for its level.
 */
#include "support/ferrolis/logger/StringPublisher.h"

#include "platform/core/Json.h"
#include "support/ferrolis/types/Timestamp.h"
#include "support/ferrolis/utils/StringUtils.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

std::string_view tagOf(int level) {
    switch (level) {
        case Logger::INFO: return "(--) ";
        case Logger::WARN: return "(ww) ";
        case Logger::ERROR: return "(ee) ";
        case Logger::FATAL: return "(!!) ";
        // As wide as the tags, so that messages line up.
        default: return "     ";
    }
}

}  // namespace

StringPublisher& StringPublisher::getInstance() {
    // Never destroyed, so that the destructor of a static object can still log.
    static auto* const instance = new StringPublisher(Token{});
    return *instance;
}

StringPublisher::StringPublisher() {
    throw std::logic_error("StringPublisher is singleton, use getInstance() method");
}

void StringPublisher::publish(int level, const Json& message, const Json&) {
    std::string text = toText(message);
    // Only the first tab turns into dashes: a warning "disk\tfull" ends up as "(ww)   disk---
    // full".
    if (const size_t tab = text.find('\t'); tab != text.npos) text.replace(tab, 1, "--- ");

    if (logTimestamp_) dump_ += Timestamp::stamp() + '|';
    dump_ += tagOf(level);
    dump_ += "  " + StringUtils::removeExtraWhitespace(text) + '\n';
}

}  // namespace voidhop
