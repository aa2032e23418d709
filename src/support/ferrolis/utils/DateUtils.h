#pragma once

#include <string>
#include <string_view>

#include "platform/core/StaticOnly.h"
#include "support/ferrolis/types/Date.h"

namespace voidhop {

/// Writing, reading and counting with dates, in local time. Months count from 0, and the days of
/// the week from 0 for Sunday.
class DateUtils : StaticOnly {
public:
    /// All negative for a span that runs backward.
    struct Countdown {
        int days, hours, minutes, seconds, milliseconds;

        bool operator==(const Countdown&) const = default;
    };

    /// Most letters stand for a field, and "^" makes the next character literal:
    /// "Y-m-d ^a^t H:i:s" gives "2012-03-05 at 14:07:02".
    static std::string formatDate(Date date, std::string_view format);
    /// What is left out is the lowest it can be; without a zone the time is local.
    static Date iso8601ToDate(std::string_view text);
    /// "01:05", or "01:02:05" from an hour on.
    static std::string timeCode(double seconds);

    /// Names are empty for a number out of range.
    static std::string getMonthAsString(int month);
    static std::string getMonthAbbrAsString(int month) {
        return getMonthAsString(month).substr(0, 3);
    }
    static std::string getDayAsString(int weekday);
    static std::string getDayAbbrAsString(int weekday) {
        return getDayAsString(weekday).substr(0, 3);
    }
    static std::string getMeridiem(int hours) { return hours < 12 ? "AM" : "PM"; }

    static int getDaysInMonth(int year, int month);
    static bool isLeapYear(int year) { return getDaysInMonth(year, 1) == 29; }
    /// From 0.
    static int getDayOfTheYear(Date date);
    /// Week 1 begins on the year's first Monday; the days before belong to the last year's last.
    static int getWeekOfTheYear(Date date);
    /// Thousandths of the day at UTC+1.
    static double getInternetTime(Date date);

    static bool equals(Date a, Date b) { return a == b; }
    /// Milliseconds.
    static double getTimeBetween(Date start, Date end) { return end.time - start.time; }
    static Countdown getCountdownUntil(Date start, Date end);

    /// Positive in the west.
    static int getDifferenceFromUTCInSeconds(Date date) { return date.timezoneOffset() * 60; }
    static int getDifferenceFromUTCInHours(Date date) { return date.timezoneOffset() / 60; }
    /// Positive in the east: "+0100".
    static std::string getFormattedDifferenceFromUTC(Date date, std::string_view separator = "");
    /// The abbreviation of the zone's standard time, or "UTC+1300" where there is none.
    static std::string getTimezone(Date date);
    static bool isDaylightSavings(Date date);
};

}  // namespace voidhop
