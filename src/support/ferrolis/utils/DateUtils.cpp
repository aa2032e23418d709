/*
 * Writes a date as text, reads one back from ISO 8601 text, and answers calendar and time zone
 * questions. formatDate breaks the date into local fields once and has fieldText turn one format
 * letter at a time into text; fieldText calls back into the public methods for what must be worked
 * out, and for two letters into formatDate itself. Reading goes the other way: the text is split
 * into pieces, and a missing piece falls back to a default. Zone offsets come from Date in
 * minutes, positive in the west, so the "+0100" form has to flip the sign.
 */
#include "support/ferrolis/utils/DateUtils.h"

#include <algorithm>
#include <span>

#include "support/ferrolis/utils/ConversionUtils.h"
#include "support/ferrolis/utils/NumberUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

constexpr std::string_view MONTHS[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr std::string_view WEEKDAYS[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
// One for each hour from UTC-12 to UTC+12.
constexpr std::string_view ZONES[] = {
    "IDLW", "NT",  "HST", "AKST", "PST", "MST", "CST",  "EST", "AST", "ADT",  "AT",   "WAT", "GMT",
    "CET",  "EET", "MSK", "ZP4",  "ZP5", "ZP6", "WAST", "WST", "JST", "AEST", "AEDT", "NZST"};

/// Empty out of range.
std::string_view pick(std::span<const std::string_view> texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : "";
}

std::string twoDigits(double n) {
    return NumberUtils::addLeadingZero(n);
}

// `local` must hold the local fields of the same `date`, since some letters read one and some the
// other. A letter without a case comes back as itself, which is how spaces and punctuation get
// through.
std::string fieldText(char letter, Date date, const DateFields& local) {
    using std::to_string;
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 1.
    const int twelveHours = (local.hours + 11) % 12 + 1;
    switch (letter) {
        case 'd': return twoDigits(local.day);
        case 'D': return DateUtils::getDayAbbrAsString(local.weekday);
        case 'j': return to_string(local.day);
        case 'l': return DateUtils::getDayAsString(local.weekday);
        case 'N': return to_string(local.weekday == 0 ? 7 : local.weekday);
        case 'S': return NumberUtils::getOrdinalSuffix(local.day);
        case 'w': return to_string(local.weekday);
        case 'z': return twoDigits(DateUtils::getDayOfTheYear(date));
        case 'W': return twoDigits(DateUtils::getWeekOfTheYear(date));
        case 'F': return DateUtils::getMonthAsString(local.month);
        case 'm': return twoDigits(local.month + 1);
        case 'M': return DateUtils::getMonthAbbrAsString(local.month);
        case 'n': return to_string(local.month + 1);
        case 't': return to_string(DateUtils::getDaysInMonth(local.year, local.month));
        case 'L': return DateUtils::isLeapYear(local.year) ? "1" : "0";
        case 'o':
        case 'Y': return to_string(local.year);
        // Without the absolute value, a year before 0 would leave a negative remainder.
        case 'y': return twoDigits(std::abs(local.year) % 100);
        case 'a': return local.hours < 12 ? "am" : "pm";
        case 'A': return DateUtils::getMeridiem(local.hours);
        // Filled up to three digits, so 41 is written "041".
        case 'B': return NumberUtils::format(DateUtils::getInternetTime(date), 3);
        case 'g': return to_string(twelveHours);
        case 'G': return to_string(local.hours);
        case 'h': return twoDigits(twelveHours);
        case 'H': return twoDigits(local.hours);
        case 'i': return twoDigits(local.minutes);
        case 's': return twoDigits(local.seconds);
        case 'I': return DateUtils::isDaylightSavings(date) ? "1" : "0";
        case 'O': return DateUtils::getFormattedDifferenceFromUTC(date);
        case 'P': return DateUtils::getFormattedDifferenceFromUTC(date, ":");
        case 'e':
        case 'T': return DateUtils::getTimezone(date);
        case 'Z': return to_string(DateUtils::getDifferenceFromUTCInSeconds(date));
        // The "^" keeps the T literal; a bare T would put the zone's name there.
        case 'c': return DateUtils::formatDate(date, "Y-m-d^TH:i:sP");
        case 'r': return DateUtils::formatDate(date, "D, j M Y H:i:s O");
        case 'U': return to_string(wrapToInt32(date.time / 1000));
        default: return {letter};
    }
}

// A piece that is absent and one that is empty both give `missing`.
double numberAt(const std::vector<std::string_view>& pieces, int index, double missing = 0) {
    const std::string_view piece = pick(pieces, index);
    return piece.empty() ? missing : parseNumber(piece);
}

/// Of "Z", "+02", "-0330" or "+05:30".
double minutesAheadOfUtc(std::string_view zone) {
    // `zone` must not be empty, as its first character is the sign or the Z. For "Z" nothing
    // follows, so both numbers below come out as 0.
    const std::string_view amount = zone.substr(1);
    auto pieces = StringUtils::split(amount, ":");
    // Without a colon, two digits are hours alone, and anything longer is cut before its last two:
    // "0330" becomes "03" and "30".
    if (pieces.size() == 1 && amount.size() > 2) {
        pieces = {amount.substr(0, amount.size() - 2), amount.substr(amount.size() - 2)};
    }
    // "-0330" gives 60 * 3 + 30 = 210, returned as -210.
    const double minutes = 60.0 * toInt(numberAt(pieces, 0)) + toInt(numberAt(pieces, 1));
    return zone[0] == '-' ? -minutes : minutes;
}

}  // namespace

std::string DateUtils::formatDate(Date date, std::string_view format) {
    const DateFields local = date.local();
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '^') {
            // Steps over the "^" and takes the next character as it is. A "^" at the very end adds
            // nothing, because substr may start at the end of the text.
            text += format.substr(++i, 1);
        } else {
            text += fieldText(format[i], date, local);
        }
    }
    return text;
}

Date DateUtils::iso8601ToDate(std::string_view text) {
    // The pieces split off below are views into this copy, so it has to stay alive and unchanged
    // until they are read.
    std::string upper(text);
    std::ranges::replace(upper, 't', 'T');
    std::ranges::replace(upper, 'z', 'Z');
    const auto halves = StringUtils::split(upper, "T");
    const std::string_view time = pick(halves, 1);
    // Sought in the time half alone, or the hyphens of the date would pass for the sign of a zone.
    const size_t zoneMark = time.find_first_of("+-Z");
    const auto calendar = StringUtils::split(halves[0], "-");
    const auto clock = StringUtils::split(time.substr(0, zoneMark), ":");

    // The nudge keeps 2.123 seconds from coming out as 2122.99... milliseconds.
    const int milliseconds = toInt(numberAt(clock, 2) * 1000 + 1e-6);
    // Month and day default to 1, not 0, and the month is then lowered to count from 0: "2012"
    // alone is 1 January. Seconds are split from the total, so 2123 milliseconds become 2 seconds
    // and 123.
    const DateFields fields{.year = toInt(numberAt(calendar, 0)),
                            .month = toInt(numberAt(calendar, 1, 1) - 1),
                            .day = toInt(numberAt(calendar, 2, 1)),
                            .hours = toInt(numberAt(clock, 0)),
                            .minutes = toInt(numberAt(clock, 1)),
                            .seconds = milliseconds / 1000,
                            .milliseconds = milliseconds % 1000};
    if (zoneMark == time.npos) return Date::fromLocal(fields);

    const double ahead = minutesAheadOfUtc(time.substr(zoneMark));
    // The fields are first taken as if they were UTC, then the zone's lead is removed: 14:07 at
    // +05:30 is 330 minutes ahead, so 08:37 UTC.
    return {Date::fromUtc(fields).time - ConversionUtils::minutesToMilliseconds(ahead)};
}

std::string DateUtils::timeCode(double seconds) {
    // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, "01:02:05".
    const int whole = toInt(seconds);
    const std::string hours = whole >= 3600 ? twoDigits(whole / 3600) + ':' : "";
    return hours + twoDigits(whole / 60 % 60) + ':' + twoDigits(whole % 60);
}

std::string DateUtils::getMonthAsString(int month) {
    return std::string(pick(MONTHS, month));
}

std::string DateUtils::getDayAsString(int weekday) {
    return std::string(pick(WEEKDAYS, weekday));
}

int DateUtils::getDaysInMonth(int year, int month) {
    // Day 0 of the following month is the last day of this one. For February 2012 that is day 0 of
    // March, the 29th, which is also how isLeapYear finds its answer.
    return Date::fromUtc({year, month + 1, 0}).utc().day;
}

int DateUtils::getDayOfTheYear(Date date) {
    // Counted in UTC, where summer time cannot make the span an hour short of whole days.
    const DateFields local = date.local();
    const Date day = Date::fromUtc({local.year, local.month, local.day});
    // 1 January gives 0, and 5 March 2012 gives 31 + 29 + 4 = 64.
    const double span = getTimeBetween(Date::fromUtc({local.year}), day);
    return toInt(ConversionUtils::millisecondsToDays(span));
}

int DateUtils::getWeekOfTheYear(Date date) {
    const DateFields local = date.local();
    // The day of the year on which this week's Monday falls, negative when that Monday lies in the
    // year before. The remainder is the number of days since Monday, 6 for a Sunday.
    const int monday = getDayOfTheYear(date) - (local.weekday + 6) % 7;
    if (monday >= 0) return monday / 7 + 1;
    // Counts the Monday from the start of the year before. 1 January 2012 was a Sunday, so -6 +
    // 365 = 359, and 359 / 7 + 1 = week 52.
    return (monday + (isLeapYear(local.year - 1) ? 366 : 365)) / 7 + 1;
}

double DateUtils::getInternetTime(Date date) {
    const DateFields utc = date.utc();
    const int seconds = (utc.hours + 1) * 3600 + utc.minutes * 60 + utc.seconds;
    // Noon UTC is 46800 seconds into the day at UTC+1 and gives 541. The last remainder is for
    // 23:00 UTC onward, where the added hour passes midnight and the count starts again from 0.
    return seconds * 1000 / 86'400 % 1000;
}

DateUtils::Countdown DateUtils::getCountdownUntil(Date start, Date end) {
    const double span = getTimeBetween(start, end);
    const auto count = [span](double unitMs, double perLargerUnit) {
        // fmod drops the whole larger units and keeps the sign of the span, so a backward span
        // gives no positive count. For 90,061,001 milliseconds the hours are 3,661,001 /
        // 3,600,000, cut to 1.
        return toInt(std::fmod(span, unitMs * perLargerUnit) / unitMs);
    };
    return {toInt(ConversionUtils::millisecondsToDays(span)), count(3'600'000, 24),
            count(60'000, 60), count(1000, 60), count(1, 1000)};
}

std::string DateUtils::getFormattedDifferenceFromUTC(Date date, std::string_view separator) {
    const int offset = date.timezoneOffset();
    // An offset of -330 lies in the east and gives "+0530"; an offset of 0 gets a plus.
    return (offset > 0 ? '-' : '+') + twoDigits(std::abs(offset) / 60) + std::string(separator) +
           twoDigits(std::abs(offset) % 60);
}

std::string DateUtils::getTimezone(Date date) {
    // Index 12 is GMT. Summer time is taken off again to reach the standard name: at UTC+2 in
    // summer the index is 12 + 2 - 1 = 13, "CET". UTC+13 in standard time gives 25, past the
    // table, and so takes the numeric form.
    const auto name = pick(ZONES, 12 - getDifferenceFromUTCInHours(date) - isDaylightSavings(date));
    return name.empty() ? "UTC" + getFormattedDifferenceFromUTC(date) : std::string(name);
}

bool DateUtils::isDaylightSavings(Date date) {
    const int offset = date.timezoneOffset();
    const int year = date.local().year;
    for (int month = 0; month < 12; ++month) {
        const int other = Date::fromLocal({year, month}).timezoneOffset();
        // The first month whose offset differs settles it: if that one lies further west, this
        // date's clock is ahead of standard time. Comparing offsets, not seasons, makes it work in
        // both hemispheres.
        if (other != offset) return other > offset;
    }
    // The same offset on the first of all twelve months means a zone without summer time that
    // year.
    return false;
}

}  // namespace voidhop
