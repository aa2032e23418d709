#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/bodies/Track.h"
#include "platform/core/Geometry.h"
#include "platform/core/JsonFwd.h"

namespace voidhop {

template <class Owner>
class FieldTable;

/// One for each class that `BodyFactory` builds.
enum class BodyKind {
    ASTEROID,
    HOME,
    BLACK_HOLE,
    WHITE_HOLE,
    WORMHOLE,
    HYPERNOVA,
    COMET,
    DUST_FIELD,
    JUNK,
    SHIP,
};

/// Any object of a level: where it is, how it spins and the path it travels by itself. Its public
/// fields are the keys of its record in a level document.
class Body {
public:
    static constexpr std::string_view PATH_ONEWAY = "oneway";
    static constexpr std::string_view PATH_LOOP = "loop";
    static constexpr std::string_view PATH_PINGPONG = "pingpong";
    static constexpr std::string_view PATH_TERMINAL = "terminal";

    /// A spin of 1 turns a body by one radian in so many frames.
    static constexpr double FRAMES_PER_RADIAN = 50;

    virtual ~Body() = default;

    /// A copy that belongs to no level.
    virtual std::shared_ptr<Body> clone() const = 0;

    /// Takes every key that names a field, except a number that is not finite.
    virtual void applySettings(const Json& settings);

    /// Travels and spins for one step; a factor of 1 is one frame.
    virtual void update(double factor);

    /// The radius at which the ship circles this body; 0 for one that it flies straight at.
    virtual double getIdealOrbitRadius() const { return 0; }

    /// The body's record: what differs from its template, or everything.
    Json getJSON(bool onlyChanged = true) const;

    virtual const FieldTable<Body>& fields() const;

    /// How far the last travelling step moved it.
    Point pathStepPrevious() const { return pathStepPrevious_; }

    Point position() const { return {x, y}; }
    /// Stays where it is rather than go to a point that isn't finite.
    void moveTo(Point point);

    /// The kind and its word follow from the class, and no record can change them.
    const BodyKind kind;
    const std::string behaviour;

    std::string object_id;
    int level = 0;  // the place in the level's list, which is the drawing order
    std::string template_;
    std::string skin;
    double x = 0;
    double y = 0;
    double angle = 0;          // a heading, not folded
    double rotationSpeed = 0;  // positive is clockwise, for the orbits around it too
    std::string path_type{PATH_ONEWAY};
    double path_smooth = 0;  // 1 for a curve
    double path_speed = 0;   // pixels per frame
    double currentPathAngle = 0;
    bool dirty = true;  // its sprite must redraw
    bool mouseEnabled = true;
    bool visible = true;
    std::vector<Point> path_waypoints;

protected:
    Body(BodyKind kind, std::string_view behaviour) : kind(kind), behaviour(behaviour) {}

    template <class Kind>
    static std::shared_ptr<Body> copyOf(const Kind& body) {
        return std::make_shared<Kind>(body);
    }

private:
    void travel(double factor);

    std::shared_ptr<const Track> track_ = std::make_shared<Track>();  // shared with its copies
    double currentPathPosition_ = 0;
    Point pathStepPrevious_;
};

using Bodies = std::vector<std::shared_ptr<Body>>;

}  // namespace voidhop
