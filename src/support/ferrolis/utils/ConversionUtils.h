/*
 * Converts units by fixed factors, without any state. Sizes go through 32-bit integers and bit
 * shifts, with 1024 as the kilo step, while times and angles stay floating point and keep their
 * fractions.
 */
#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/StaticOnly.h"

namespace voidhop {

/// Between units of size, time and angle. Sizes are whole 32-bit numbers, rounded down.
class ConversionUtils : StaticOnly {
public:
    // A right shift rounds towards minus infinity: 15 bits give 1 byte, and -1 bit gives -1.
    static int bitsToBytes(double n) { return wrapToInt32(n) >> 3; }
    static int bitsToKilobits(double n) { return wrapToInt32(n) >> 10; }
    // 13 is 3 for the bits of a byte plus 10 for the kilo: 8192 bits are 1 kilobyte.
    static int bitsToKilobytes(double n) { return wrapToInt32(n) >> 13; }
    // The number is made whole before it is multiplied, so 1.5 bytes give 8 bits, not 12. Results
    // past 32 bits wrap: 268,435,456 bytes give -2,147,483,648.
    static int bytesToBits(double n) { return wrapToInt32(n) << 3; }
    // Times 8 and divided by 1024 is one shift by 7, which spares the multiplication that could
    // overflow. 300 bytes give 2 kilobits.
    static int bytesToKilobits(double n) { return wrapToInt32(n) >> 7; }
    static int bytesToKilobytes(double n) { return wrapToInt32(n) >> 10; }
    static int kilobitsToBits(double n) { return wrapToInt32(n) << 10; }
    static int kilobitsToBytes(double n) { return wrapToInt32(n) << 7; }
    static int kilobitsToKilobytes(double n) { return wrapToInt32(n) >> 3; }
    static int kilobytesToBits(double n) { return wrapToInt32(n) << 13; }
    static int kilobytesToBytes(double n) { return wrapToInt32(n) << 10; }
    static int kilobytesToKilobits(double n) { return wrapToInt32(n) << 3; }

    static double millisecondsToSeconds(double n) { return n / 1000; }
    // Nothing is rounded here: 90,000 ms are 1.5 minutes.
    static double millisecondsToMinutes(double n) { return n / 1000 / 60; }
    static double millisecondsToHours(double n) { return n / 1000 / 60 / 60; }
    static double millisecondsToDays(double n) { return n / 1000 / 60 / 60 / 24; }

    static double secondsToMilliseconds(double n) { return n * 1000; }
    static double secondsToMinutes(double n) { return n / 60; }
    static double secondsToHours(double n) { return n / 60 / 60; }
    static double secondsToDays(double n) { return n / 60 / 60 / 24; }

    static double minutesToMilliseconds(double n) { return n * 60 * 1000; }
    static double minutesToSeconds(double n) { return n * 60; }
    static double minutesToHours(double n) { return n / 60; }
    static double minutesToDays(double n) { return n / 60 / 24; }

    static double hoursToMilliseconds(double n) { return n * 60 * 60 * 1000; }
    static double hoursToSeconds(double n) { return n * 60 * 60; }
    static double hoursToMinutes(double n) { return n * 60; }
    static double hoursToDays(double n) { return n / 24; }

    // A day is a flat 24 hours, whatever the local clock does. The result is a double because 25
    // days, 2,160,000,000 ms, already exceed a signed 32-bit integer.
    static double daysToMilliseconds(double n) { return n * 24 * 60 * 60 * 1000; }
    static double daysToSeconds(double n) { return n * 24 * 60 * 60; }
    static double daysToMinutes(double n) { return n * 24 * 60; }
    static double daysToHours(double n) { return n * 24; }

    static double degreesToRadians(double degrees) { return toRadians(degrees); }
    static double radiansToDegrees(double radians) { return toDegrees(radians); }
};

}  // namespace voidhop
