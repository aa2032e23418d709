/*
 * Checks that the speed factor is the time since the last update, counted in frames of the target
 * rate.
 */
#include "support/ferrolis/display/FrimEnumerator.h"

#include <gtest/gtest.h>

namespace voidhop {
namespace {

double factorAfter(FrimEnumerator& frim, double ms) {
    Clock::advance(ms);
    frim.update();
    return frim.getSpeedFactor();
}

TEST(FrimEnumerator, MeasuresFramesFromTheStartOfTheProgram) {
    FrimEnumerator frim;
    Clock::advance(1000);
    frim.init(30);
    EXPECT_EQ(frim.getSpeedFactor(), 1);
    // The 1000 ms before init count too: 1500 ms at 30 frames a second are 45 frames.
    EXPECT_DOUBLE_EQ(factorAfter(frim, 500), 45);
    EXPECT_EQ(factorAfter(frim, 0), 0);
    EXPECT_EQ(factorAfter(frim, -10), 1);
}

TEST(FrimEnumerator, AFrameOnTimeIsExactlyOneForHours) {
    FrimEnumerator frim;
    frim.init(Clock::FRAME_RATE);
    for (int frame = 0; frame < 250'000; ++frame) ASSERT_EQ(factorAfter(frim, Clock::FRAME_MS), 1);
}

}  // namespace
}  // namespace voidhop
