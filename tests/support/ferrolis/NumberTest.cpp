/*
 * Checks number formatting, range arithmetic, prime detection and unit conversion, mostly against
 * tables of a result and its expected value. NaN results are tested apart from the tables, because
 * NaN equals nothing, itself included.
 */
#include "Rows.h"
#include "platform/core/Json.h"
#include "support/ferrolis/utils/ConversionUtils.h"
#include "support/ferrolis/utils/NumberUtils.h"

namespace voidhop {
namespace {

using N = NumberUtils;

TEST(NumberUtils, WritesNumbers) {
    expectRows<std::string>({
        {N::pad(5, 3, 2), "005.00"},
        {N::pad(-3.25, 2, 3), "-03.250"},
        {N::pad(0.5, 0) + N::pad(0, 0), ".5"},
        {N::insertCommas(1234567.891), "1,234,567.891"},
        {N::insertCommas(-123456), "-123,456"},
        {N::insertCommas(0.25), ".25"},
        {N::insertCommas(INFINITY), "Infinity"},
        {N::format(-123456.7891, 0, " "), "-123 456.7891"},
        {N::format(1234, 6, ",", "_"), "__1,234"},
        {N::getNumberAsHexString(255) + N::getNumberAsHexString(0, 3, false), "0xFF000"},
    });
    std::string ordinals;
    for (const int n : {1, 2, 3, 4, 11, 13, 21, 101, 111, 112, 113, -1, -10}) {
        ordinals += std::to_string(n) + N::getOrdinalSuffix(n) + ' ';
    }
    // 11, 13 and 111 to 113 take th in spite of their last digit, and -1 takes no suffix although
    // -10 does.
    EXPECT_EQ(ordinals, "1st 2nd 3rd 4th 11th 13th 21st 101st 111th 112th 113th -1 -10th ");
}

TEST(NumberUtils, WorksWithRanges) {
    // Rounding cuts towards zero, and an index wraps by the length: -6 in a length of 5 gives 4.
    expectRows<double>({
        {N::roundDecimalToPlace(0.999, 2), 0.99},
        {N::roundDecimalToPlace(-2.678, 2), -2.67},
        {N::loopIndex(-6, 5), 4},
        {N::loopIndex(3, 0), 0},
        {N::map(5, 0, 10, 100, 300), 200},
        {N::interpolate(Percent(25), 4, 8), 5},
        {N::min(nullptr, 3), 3},
        {N::max(-2, "x"), -2},
        {Percent(25).countValue(8, true), 6},
    });
    EXPECT_TRUE(std::isnan(N::min(nullptr, "x")));
    EXPECT_TRUE(std::isnan(N::fastMin2(1, NOT_A_NUMBER)) &&
                std::isnan(N::fastMax2(NOT_A_NUMBER, 1)));
    // The ends are left out: three steps split 0 to 8 into four gaps of 2.
    EXPECT_THAT(N::createStepsBetween(0, 8, 3), testing::ElementsAre(2, 4, 6));
}

TEST(NumberUtils, CountsOneAmongThePrimes) {
    std::vector<int> primes;
    for (int n = 0; n <= 25; ++n) {
        if (N::isPrime(n)) primes.push_back(n);
    }
    EXPECT_THAT(primes, testing::ElementsAre(1, 2, 3, 5, 7, 11, 13, 17, 19, 23));
}

TEST(ConversionUtils, RoundsSizesDownWithin32Bits) {
    using C = ConversionUtils;
    // Byte counts wrap at 32 bits: 2^32 + 2.5 becomes 2 bytes, which are 16 bits. Rounding goes
    // down, so -1 byte is -1 kilobyte and not 0.
    expectRows<double>({
        {C::bitsToKilobytes(8192), 1},
        {C::bytesToKilobytes(1023), 0},
        {C::bytesToKilobytes(-1), -1},
        {C::bytesToBits(0x1p32 + 2.5), 16},
        {C::bytesToBits(NOT_A_NUMBER), 0},
        {C::daysToMilliseconds(0.5), 43'200'000},
        {C::secondsToHours(5400), 1.5},
    });
}

}  // namespace
}  // namespace voidhop
