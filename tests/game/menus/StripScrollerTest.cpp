/*
 * Feeds drags, releases and frame times to the strip scroller and checks on which node it comes to
 * rest; nodes are 180 px apart and offsets run from 0 down.
 */
#include "game/view/subcomponents/map/StripScroller.h"

#include <gmock/gmock.h>

namespace voidhop {
namespace {

constexpr double FRAME = 1.0 / 30;

TEST(StripScroller, ComesToRestOnTheNodeThatTheGestureEarns) {
    // The last step before the frame sets the speed: -19 px in 1/30 s is 570 px/s, too slow, and
    // -89 px is nearer to node 0. A step of -21 gives 630 px/s and ends near -361, which is node
    // 2.
    const struct {
        const char* gesture;
        double draggedTo, lastStep;
        int node;
    } cases[] = {
        {"too slow to coast", -70, -19, 0},
        {"let go exactly halfway", -90, 0, 1},
        {"a flick of 630 px/s coasts about 340 px", 0, -21, 2},
        {"a wild flick counts as 1000 px/s, about 850 px", 0, -200, 6},
        {"into the far end", -1500, -100, 9},
        {"into the near end", -100, 100, 0},
    };
    for (const auto& expected : cases) {
        StripScroller strip(10);
        strip.drag(expected.draggedTo);
        strip.drag(expected.lastStep);
        strip.update(FRAME);
        auto node = strip.release();
        for (int frame = 0; frame < 300; ++frame) {
            if (const auto aligned = strip.update(FRAME)) node = aligned;
            EXPECT_TRUE(strip.offset() <= 0 && strip.offset() >= -9 * 180) << expected.gesture;
        }
        EXPECT_EQ(node, expected.node) << expected.gesture;
        EXPECT_EQ(strip.offset(), -180 * expected.node) << expected.gesture;
    }
}

TEST(StripScroller, SnapsAlsoAfterAFrameThatUsesUpAllItsSpeed) {
    StripScroller strip(20);
    strip.drag(-25);
    strip.release();
    EXPECT_EQ(strip.update(2), 8);
}

TEST(StripScroller, ASnapEasesOutAndKeepsControlUntilItEnds) {
    StripScroller strip(10);
    strip.snapTo(4);
    strip.update(0.45);
    strip.drag(300);
    strip.update(0.1);
    // After 0.55 s three quarters of the 4 * 180 px are covered, and the drag of 300 has left no
    // trace.
    EXPECT_DOUBLE_EQ(strip.offset(), -720 * 0.75);
}

}  // namespace
}  // namespace voidhop
