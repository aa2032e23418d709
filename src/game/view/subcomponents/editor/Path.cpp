#include "game/view/subcomponents/editor/Path.h"

#include <algorithm>

#include "game/utils/GeometryUtils.h"
#include "platform/display/Sprite.h"

namespace voidhop {
namespace {

constexpr Color BRIGHT{0xF00000};
constexpr Color DARK{0x800000, 0.5};
/// Screen pixels: any thinner, and the shading would not tell the direction.
constexpr double LINE_WIDTH = 4;
/// The share of a segment over which it goes from bright to dark.
constexpr double FADE_SHARE = 0.75;
constexpr int CURVE_STEPS = 20;

constexpr double CROSS_REACH = 20;
constexpr double DISC_RADIUS = 10;

std::vector<Point> curveBetween(Point p0, Point p1, Point p2, Point p3) {
    std::vector<Point> line;
    for (int step = 0; step <= CURVE_STEPS; ++step) {
        const double t = static_cast<double>(step) / CURVE_STEPS;
        line.push_back({GeometryUtils::calculate_catmull(t, p0.x, p1.x, p2.x, p3.x),
                        GeometryUtils::calculate_catmull(t, p0.y, p1.y, p2.y, p3.y)});
    }
    return line;
}

}  // namespace

PathWaypoint::PathWaypoint(Point position) {
    setPosition(position);
    handCursor = true;
    Graphics& graphics = add<Sprite>()->graphics;
    graphics.stroke(Path2D::line({-CROSS_REACH, 0}, {CROSS_REACH, 0}), 1, DARK);
    graphics.stroke(Path2D::line({0, -CROSS_REACH}, {0, CROSS_REACH}), 1, DARK);
    graphics.fill(Path2D::circle({}, DISC_RADIUS), DARK);
    // Dark red alone is lost against the sky.
    graphics.stroke(Path2D::circle({}, DISC_RADIUS), 2, BRIGHT);
}

Path::Path(std::shared_ptr<BodySprite> bodySprite, std::shared_ptr<Body> body)
    : bodySprite_(std::move(bodySprite)),
      body_(std::move(body)),
      prevSpritePosition_(bodySprite_->position()) {
    ignorePointer();
}

void Path::addWayPoint(const std::shared_ptr<PathWaypoint>& waypoint, int index) {
    waypoints_.insert(index < 0 ? waypoints_.end() : waypoints_.begin() + index, waypoint);
    waypoint->path = std::static_pointer_cast<Path>(shared_from_this());
    update();
}

void Path::removeWayPoint(const PathWaypoint& waypoint) {
    std::erase_if(waypoints_, [&](const auto& own) { return own.get() == &waypoint; });
    update();
}

void Path::reverse() {
    std::ranges::reverse(waypoints_);
    update();
}

void Path::update(std::optional<Point> groupOffset) {
    const Point start = bodySprite_->position() + groupOffset.value_or(Point{});
    const Point carried = groupOffset ? start - prevSpritePosition_ : Point{};
    for (const auto& waypoint : waypoints_) waypoint->setPosition(waypoint->position() + carried);
    prevSpritePosition_ = start;
    redraw();
}

void Path::redraw() {
    // Most levels are edited from so far out that a handle in level units would be too small to
    // hit.
    const double screenPixel = 1 / parent()->scaleX;
    std::vector<Point> points{prevSpritePosition_};
    for (const auto& waypoint : waypoints_) {
        waypoint->setScale(screenPixel);
        points.push_back(waypoint->position());
    }

    const int count = static_cast<int>(points.size());
    const bool closed = body_->path_type == Body::PATH_LOOP;
    const auto point = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    removeChildren();
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        drawSegment(body_->path_smooth == 1
                        ? curveBetween(point(i - 1), point(i), point(i + 1), point(i + 2))
                        : std::vector{point(i), point(i + 1)},
                    LINE_WIDTH * screenPixel);
    }
}

/// Each segment is drawn lying flat and then turned into place. That makes its texture a thin
/// strip, which is kept while the camera pans; one for the whole path could be larger than the
/// screen, and would be painted anew in every frame.
void Path::drawSegment(const std::vector<Point>& line, double lineWidth) {
    const Point chord = line.back() - line.front();
    const auto segment = add<Sprite>();
    segment->setPosition(line.front());
    segment->rotation = std::atan2(chord.y, chord.x);

    const Matrix flatten = segment->matrix().inverted();
    Path2D outline = Path2D().moveTo({});
    for (const Point point : line) outline.lineTo(flatten.apply(point));
    segment->graphics.stroke(outline, lineWidth,
                             RadialGradient{{}, FADE_SHARE * chord.length(), BRIGHT, DARK});
}

}  // namespace voidhop
