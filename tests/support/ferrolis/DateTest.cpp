/*
 * Formats, parses and splits dates under several time zones. inZone sets TZ for the whole process,
 * and it stays set until the next change, so a test that depends on the zone sets it before
 * converting. Rows of a braced list are evaluated from left to right, which keeps each row in its
 * own zone.
 */
#include "Rows.h"
#include "support/ferrolis/types/Timestamp.h"
#include "support/ferrolis/utils/DateUtils.h"

namespace voidhop {
namespace {

// Rules rather than names, so that no zone database is needed.
constexpr const char* PRAGUE = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* SYDNEY = "AEST-10AEDT,M10.1.0,M4.1.0/3";
// POSIX counts these offsets westward, so -5:30 lies east of UTC and reads as +05:30.
constexpr const char* DELHI = "IST-5:30";
constexpr const char* NEWFOUNDLAND = "NST3:30";
constexpr const char* TONGA = "TOT-13";

constexpr double MARCH_5_2012_140702_UTC = 1'330'956'422'000;

std::string inZone(const char* zone, const char* time, const char* format) {
    setenv("TZ", zone, true);
    return DateUtils::formatDate(DateUtils::iso8601ToDate(time), format);
}

// A caret makes the next letter literal, and one at the end adds nothing. B splits the day into
// 1000 parts from midnight at UTC+1, whatever the zone: 23:00:00Z gives 000 and the second before
// it 999.
TEST(DateUtils, FormatsEveryField) {
    expectRows<std::string>({
        {inZone(PRAGUE, "2012-03-05T14:07:02", "Y-m-d ^a^t H:i:s^"), "2012-03-05 at 14:07:02"},
        {inZone(PRAGUE, "2012-03-05T14:07:02", "c"), "2012-03-05T14:07:02+01:00"},
        {inZone(PRAGUE, "2012-03-05T14:07:02", "r"), "Mon, 5 Mar 2012 14:07:02 +0100"},
        {inZone(PRAGUE, "2012-03-05T14:07:02", "U g h G a"), "1330952822 2 02 14 pm"},
        {inZone(PRAGUE, "2008-02-03T00:30", "l N w jS F n t L y o"),
         "Sunday 7 0 3rd February 2 29 1 08 2008"},
        {inZone(PRAGUE, "1900-02-03T00:30", "g h A t L"), "12 12 AM 28 0"},
        {inZone(DELHI, "2012-03-05T23:00:00Z", "B"), "000"},
        {inZone(DELHI, "2012-03-05T22:59:59Z", "B"), "999"},
    });
}

// Z counts seconds westward, so its sign is opposite to that of O: +0530 gives -(5 × 3600 + 1800)
// = -19800. T keeps the same name in summer, and for TONGA it is built from the offset.
TEST(DateUtils, KnowsZonesAndSummerTime) {
    constexpr const char* FORMAT = "O Z I T";
    expectRows<std::string>({
        {inZone("UTC0", "2012-07-01", FORMAT), "+0000 0 0 GMT"},
        {inZone(PRAGUE, "2012-01-15", FORMAT), "+0100 -3600 0 CET"},
        {inZone(PRAGUE, "2012-07-01", FORMAT), "+0200 -7200 1 CET"},
        {inZone(SYDNEY, "2012-01-15", FORMAT), "+1100 -39600 1 AEST"},
        {inZone(DELHI, "2012-07-01", FORMAT), "+0530 -19800 0 ZP5"},
        {inZone(NEWFOUNDLAND, "2012-07-01", FORMAT), "-0330 12600 0 ADT"},
        {inZone(TONGA, "2012-07-01", "T"), "UTC+1300"},
    });
}

// z counts from 0. At 00:30 summer time on 2 July only 182 days and 23.5 hours have passed since
// New Year, so dividing the elapsed time would give 182 instead of 183.
TEST(DateUtils, CountsDaysAndWeeksByTheCalendarEvenInSummerTime) {
    expectRows<std::string>({
        {inZone(PRAGUE, "2018-01-01", "z W"), "00 01"},
        {inZone(PRAGUE, "2012-01-01", "z W"), "00 52"},
        {inZone(PRAGUE, "2019-01-06", "z W"), "05 53"},
        {inZone(PRAGUE, "2012-07-01T23:59", "z W"), "182 26"},
        {inZone(PRAGUE, "2012-07-02T00:30", "z W"), "183 27"},
    });
}

TEST(DateUtils, ReadsTheSameInstantWhicheverZoneHasMinutes) {
    for (const char* zone : {PRAGUE, SYDNEY, DELHI, NEWFOUNDLAND}) {
        setenv("TZ", zone, true);
        // All five name 14:07:02.123 UTC: 19:37 less 5:30, for one, or 10:37 plus 3:30. The offset
        // in the text must outweigh the zone of the process.
        for (const char* text : {"2012-03-05t14:07:02.123z", "2012-03-05T16:07:02.123+02",
                                 "2012-03-05T19:37:02.123+05:30", "2012-03-05T15:07:02.123+0100",
                                 "2012-03-05T10:37:02.123-03:30"}) {
            EXPECT_EQ(DateUtils::iso8601ToDate(text).time, MARCH_5_2012_140702_UTC + 123)
                << text << " in " << zone;
        }
    }
    EXPECT_EQ(inZone(PRAGUE, "2012-03-25T12:00Z", "H:i"), "14:00") << "the day the clocks change";
    EXPECT_EQ(inZone(DELHI, "2012", "c"), "2012-01-01T00:00:00+05:30");
}

TEST(DateUtils, SplitsSpans) {
    // The 4005 ms become 4 s and 5 ms; swapping the ends negates every field.
    const Date start{1000}, end{1000 + 86'400'000 + 2 * 3'600'000 + 3 * 60'000 + 4005};
    EXPECT_EQ(DateUtils::getCountdownUntil(start, end), (DateUtils::Countdown{1, 2, 3, 4, 5}));
    EXPECT_EQ(DateUtils::getCountdownUntil(end, start), (DateUtils::Countdown{-1, -2, -3, -4, -5}));
    EXPECT_EQ(DateUtils::timeCode(59.9), "00:59");
    EXPECT_EQ(DateUtils::timeCode(3725), "01:02:05");
}

TEST(Timestamp, TakesZeroForThePresentAndHoldsAll32BitsOfSeconds) {
    Timestamp stamp;
    EXPECT_GT(stamp.milliseconds, MARCH_5_2012_140702_UTC);
    // Above the signed 32-bit limit of 2,147,483,647, but within the unsigned one.
    stamp.setUnixTime(4'000'000'000);
    EXPECT_EQ(stamp.unixTime(), 4'000'000'000);
    EXPECT_EQ(stamp.date().utc().year, 2096);
    stamp.setUnixTime(0);
    EXPECT_GT(stamp.date().time, MARCH_5_2012_140702_UTC);
}

}  // namespace
}  // namespace voidhop
