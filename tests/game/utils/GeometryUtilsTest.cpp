/*
 * Pins down the arithmetic on angles, vectors, curves and clock text by exact or nearly exact
 * results. Headings are in radians, with 0 pointing up and PI / 2 to the right. The edge cases
 * matter as much as the ordinary ones: full turns, infinite input, zero vectors and times that
 * cannot be held exactly.
 */
#include "game/utils/GeometryUtils.h"

#include <gmock/gmock.h>

#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

using G = GeometryUtils;
using namespace testing;

TEST(GeometryUtils, FoldsHeadingsIntoAClosedRange) {
    // Both ends belong to the range: a full turn stays as it is, while a full turn backwards
    // becomes 0. Even infinities must land inside; only NaN passes through.
    EXPECT_EQ(G::trimRad(2 * PI), 2 * PI);
    EXPECT_EQ(G::trimRad(-2 * PI), 0);
    EXPECT_EQ(G::trimRad(-0.1), 2 * PI - 0.1);
    EXPECT_EQ(G::trimRad(7), 7 - 2 * PI);
    EXPECT_THAT(G::trimRad(NOT_A_NUMBER), IsNan());
    for (const double huge : {1e18, -1e300, HUGE_VAL, -HUGE_VAL}) {
        EXPECT_THAT(G::trimRad(huge), AllOf(Ge(0), Le(2 * PI))) << huge;
    }
}

TEST(GeometryUtils, ComparesAndBlendsAlongTheShorterArc) {
    // From 6.2 through zero to 0.1 is about 0.183, not 6.1 the other way. The ratio is the weight
    // of the first angle: 0.25 × 1 + 0.75 × 2 = 1.75.
    EXPECT_NEAR(G::angleDelta(0.1, 6.2), 2 * PI - 6.1, 1e-12);
    EXPECT_NEAR(G::ratioAngles(0.1, 6.2, 0.5), (6.3 - 2 * PI) / 2, 1e-12);
    EXPECT_NEAR(G::ratioAngles(6.2, 0.1, 1), 6.2, 1e-12);
    EXPECT_NEAR(G::ratioAngles(1, 2, 0.25), 1.75, 1e-12);
}

TEST(GeometryUtils, TangentsPassOnTheSideOfTheSpin) {
    const Point east{100, 0};
    // East is 90°, and a circle of radius 50 seen from 100 away spans asin(50 / 100) = 30° to
    // either side, hence 60° or 120°. From within the radius the offset stops at 90°. The inner
    // tangent uses the sum, 20 + 30.
    EXPECT_NEAR(G::getTangentAngle({}, east, 50, 1), toRadians(60), 1e-12);
    EXPECT_NEAR(G::getTangentAngle({}, east, 50, -1), toRadians(120), 1e-12);
    EXPECT_NEAR(G::getTangentAngle({}, east, 150, -1), PI, 1e-12);

    // The two disagree about a body that doesn't spin.
    EXPECT_NEAR(G::getTangentAngle({}, east, 50, 0), toRadians(120), 1e-12);
    EXPECT_NEAR(G::getInnerTangentAngle({}, east, 20, 30, 0), toRadians(60), 1e-12);
    EXPECT_NEAR(G::getInnerTangentAngle({}, east, 20, 30, -1), toRadians(120), 1e-12);
}

TEST(GeometryUtils, ChangesLengthsWithoutReversingOrInventingADirection) {
    Vec2 vector{3, 4};
    // The length goes from 5 to 10 and then to 2.5. Taking 3 from 2.5 stops at zero, and a zero
    // vector has no direction to grow in.
    G::plusVector(vector, 5);
    EXPECT_EQ(vector, (Vec2{6, 8}));
    G::minusVector(vector, 7.5);
    EXPECT_EQ(vector, (Vec2{1.5, 2}));
    G::minusVector(vector, 3);
    EXPECT_EQ(vector, Vec2{});
    G::plusVector(vector, 1);
    EXPECT_EQ(vector, Vec2{});
}

TEST(GeometryUtils, CurveRunsThroughItsInnerPointsWithTheSlopeItReports) {
    const auto curve = [](double t) { return G::calculate_catmull(t, -4, 1, 7, 2); };
    EXPECT_EQ(curve(0), 1);
    EXPECT_EQ(curve(1), 7);
    // The reported slope is compared with that of a short chord around 0.3.
    EXPECT_NEAR(G::calculate_catmull_derivation(0.3, -4, 1, 7, 2),
                (curve(0.3001) - curve(0.2999)) / 0.0002, 1e-5);
}

TEST(GeometryUtils, ClockTextCutsHundredthsOff) {
    // 1.15 has no exact binary form and is held as slightly less, so cutting gives 14 hundredths.
    // Minutes run past 99 without turning into hours.
    const std::pair<double, const char*> cases[] = {{0, "00:00.00"},
                                                    {1.15, "00:01.14"},
                                                    {59.999, "00:59.99"},
                                                    {75.5, "01:15.50"},
                                                    {6000, "100:00.00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(G::formatTime(seconds), text);
    EXPECT_EQ(G::formatTime(75.5, 2), "01:15");
}

TEST(Vec2, AddsMeasuresAndNormalizes) {
    Vec2 vector;
    EXPECT_EQ(vector.normalize(), 0);
    // The second argument divides: (8, 10) / 2 - (1, 1) = (3, 4). `normalize` returns the length
    // from before, 5, or 0 for a zero vector.
    vector.add({8, 10}, 2);
    vector.substract({1, 1});
    EXPECT_EQ(vector.toString(), "[3, 4]");
    EXPECT_DOUBLE_EQ(vector.getAngle({-4, 3}), PI / 2);
    EXPECT_EQ(vector.normalize(), 5);
    EXPECT_DOUBLE_EQ(vector.getLength(), 1);
}

}  // namespace
}  // namespace voidhop
