#pragma once

#include <compare>

namespace voidhop {

/// An instant as the calendar and the clock of some zone show it.
struct DateFields {
    int year = 1970;
    int month = 0;  ///< 0 to 11
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 0;  ///< 0 is Sunday; ignored when a date is built
};

/// An instant, which can be read in local time or in UTC.
struct Date {
    static Date now();

    /// Fields out of range roll over: day 0 is the last day of the month before.
    static Date fromLocal(const DateFields& fields);
    static Date fromUtc(const DateFields& fields);

    DateFields local() const;
    DateFields utc() const;

    /// Minutes of UTC minus local time, so positive in the west.
    int timezoneOffset() const;

    auto operator<=>(const Date&) const = default;

    double time = 0;  ///< Milliseconds since 1 January 1970 00:00 UTC.
};

}  // namespace voidhop
