#pragma once

#include <optional>

#include "game/model/bodies/Body.h"
#include "game/view/subcomponents/space/sprites/BodySprite.h"

namespace voidhop {

class Path;

/// The handle by which a point of a path is selected and dragged.
class PathWaypoint : public BodySprite {
public:
    explicit PathWaypoint(Point position);

    /// The one it was added to, also after it has been taken out again.
    std::weak_ptr<Path> path;
};

/// The line from a body through its waypoints. Each segment is brightest where it starts, which
/// shows the direction of travel. It must be in a layer before it is given waypoints.
class Path : public Container {
public:
    using Waypoints = std::vector<std::shared_ptr<PathWaypoint>>;

    Path(std::shared_ptr<BodySprite> bodySprite, std::shared_ptr<Body> body);

    const std::shared_ptr<BodySprite>& bodySprite() const { return bodySprite_; }
    const std::shared_ptr<Body>& body() const { return body_; }
    /// In order, without the start: the body stands for that.
    const Waypoints& waypoints() const { return waypoints_; }

    /// An index of -1 appends.
    void addWayPoint(const std::shared_ptr<PathWaypoint>& waypoint, int index = -1);
    void removeWayPoint(const PathWaypoint& waypoint);
    void reverse();

    /// Redraws it. A body that moves alone leaves its waypoints where they are; one that is carried
    /// by a group, which has that offset, takes them along.
    void update(std::optional<Point> groupOffset = {});
    /// Line and waypoints keep their size on screen, so this is due when its layer has been zoomed.
    void redraw();

private:
    void drawSegment(const std::vector<Point>& line, double lineWidth);

    std::shared_ptr<BodySprite> bodySprite_;
    std::shared_ptr<Body> body_;
    Waypoints waypoints_;
    Point prevSpritePosition_;
};

}  // namespace voidhop
