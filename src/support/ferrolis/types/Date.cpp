/*
 * Converts between an instant in milliseconds and calendar fields, through the C library's
 * calendar functions. Reading splits the time into whole seconds and a remainder, since `std::tm`
 * has no milliseconds; building adds them back at the end. Local and UTC versions share the
 * helpers and differ only in the library call.
 */
#include "support/ferrolis/types/Date.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace voidhop {
namespace {

// Some 270,000 years either way, which the C library's calendar can still count in.
constexpr double MAX_TIME_MS = 8.64e15;

struct SplitTime {
    std::time_t seconds;
    int milliseconds;
};

SplitTime split(double time) {
    // NaN reads as the start of 1970. It is tested first because `clamp` cannot order it.
    const double ms = std::isnan(time) ? 0 : std::clamp(time, -MAX_TIME_MS, MAX_TIME_MS);
    // Rounds down rather than towards zero, so that the remainder is never negative: -1 ms becomes
    // second -1 and 999 ms.
    const double seconds = std::floor(ms / 1000);
    return {static_cast<std::time_t>(seconds), static_cast<int>(ms - seconds * 1000)};
}

std::tm localCalendar(std::time_t seconds) {
    tzset();  // The player may have changed the zone since the last call.
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

DateFields fieldsOf(const std::tm& c, int milliseconds) {
    return {c.tm_year + 1900, c.tm_mon, c.tm_mday,    c.tm_hour,
            c.tm_min,         c.tm_sec, milliseconds, c.tm_wday};
}

Date dateOf(const DateFields& fields, std::time_t (*toSeconds)(std::tm*)) {
    constexpr int MAX_YEAR = 270'000;
    std::tm calendar{};
    // The clamp comes before the subtraction, which an extreme year could otherwise overflow.
    calendar.tm_year = std::clamp(fields.year, -MAX_YEAR, MAX_YEAR) - 1900;
    calendar.tm_mon = fields.month;
    calendar.tm_mday = fields.day;
    calendar.tm_hour = fields.hours;
    calendar.tm_min = fields.minutes;
    calendar.tm_sec = fields.seconds;
    // Lets `mktime` find out whether daylight saving time applies on that day.
    calendar.tm_isdst = -1;
    // Milliseconds stay outside the calendar, so any count rolls over by plain addition: 1500 adds
    // a second and a half.
    return {static_cast<double>(toSeconds(&calendar)) * 1000 + fields.milliseconds};
}

}  // namespace

Date Date::now() {
    using namespace std::chrono;
    const auto elapsed = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return {static_cast<double>(elapsed.count())};
}

Date Date::fromLocal(const DateFields& fields) {
    return dateOf(fields, std::mktime);
}

Date Date::fromUtc(const DateFields& fields) {
    return dateOf(fields, timegm);
}

DateFields Date::local() const {
    const auto [seconds, milliseconds] = split(time);
    return fieldsOf(localCalendar(seconds), milliseconds);
}

DateFields Date::utc() const {
    const auto [seconds, milliseconds] = split(time);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return fieldsOf(calendar, milliseconds);
}

int Date::timezoneOffset() const {
    // `tm_gmtoff` counts seconds east of UTC, hence the minus: two hours east is 7200 and gives
    // -120.
    return static_cast<int>(-localCalendar(split(time).seconds).tm_gmtoff / 60);
}

}  // namespace voidhop
