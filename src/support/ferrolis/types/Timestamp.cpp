/*
 * Writes the current local time as a bracketed text, and reduces a stored moment to whole Unix
 * seconds.
 */
#include "support/ferrolis/types/Timestamp.h"

#include "platform/core/Numbers.h"

namespace voidhop {

std::string Timestamp::stamp() {
    using std::to_string;
    const DateFields now = Date::now().local();
    return '[' + to_string(now.year) + '-' + to_string(now.month + 1) + '-' + to_string(now.day) +
           ' ' + to_string(now.hours) + ':' + to_string(now.minutes) + ':' +
           to_string(now.seconds) + ']';
}

std::uint32_t Timestamp::unixTime() const {
    // The detour through a signed number loses nothing: 3,000,000,000 wraps to -1,294,967,296 and
    // the cast brings it back.
    return static_cast<std::uint32_t>(wrapToInt32(milliseconds / 1000));
}

}  // namespace voidhop
