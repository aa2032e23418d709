/*
 * Moves a level object between its JSON record and its live state, and advances it frame by frame.
 * One table of fields serves both directions: `applySettings` writes through it and then builds
 * the track, and `getJSON` reads back through it. `update` follows that track, so waypoints
 * changed directly don't alter the route until `applySettings` runs again.
 */
#include "game/model/bodies/Body.h"

#include <algorithm>

#include "game/model/BodyFactory.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"

namespace voidhop {
namespace {

constexpr int MADE_UP_ID_COUNT = 1000;

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Json writeWaypoints(const Body& body) {
    Json pairs = Json::array();
    for (const Point point : body.path_waypoints) pairs.push_back(Json::array({point.x, point.y}));
    return pairs;
}

// Replaces the whole list. Malformed or non-finite pairs are dropped one by one, and anything
// after a pair's second number is ignored.
void readWaypoints(Body& body, const Json& pairs) {
    body.path_waypoints.clear();
    for (const Json& pair : pairs) {
        if (!pair.is_array() || pair.size() < 2) continue;
        const Point point{toNumber(pair[0]), toNumber(pair[1])};
        if (isFinite(point)) body.path_waypoints.push_back(point);
    }
}

Track::Type pathTypeNamed(std::string_view word) {
    if (word == Body::PATH_LOOP) return Track::Type::LOOP;
    if (word == Body::PATH_PINGPONG) return Track::Type::PINGPONG;
    if (word == Body::PATH_TERMINAL) return Track::Type::TERMINAL;
    return Track::Type::ONEWAY;
}

}  // namespace

const FieldTable<Body>& Body::fields() const {
    static const FieldTable<Body> table{
        {"object_id", &Body::object_id},
        {"level", &Body::level},
        {"behaviour", [](const Body& body) { return Json(body.behaviour); }},
        {"template", &Body::template_},
        {"skin", &Body::skin},
        {"x", &Body::x},
        {"y", &Body::y},
        {"angle", &Body::angle},
        {"rotationSpeed", &Body::rotationSpeed},
        {"path_type", &Body::path_type},
        {"path_smooth", &Body::path_smooth},
        {"path_speed", &Body::path_speed},
        {"currentPathAngle", &Body::currentPathAngle},
        {"mouseEnabled", &Body::mouseEnabled},
        {"visible", &Body::visible},
        {"path_waypoints", writeWaypoints, readWaypoints},
    };
    return table;
}

void Body::applySettings(const Json& settings) {
    for (const auto& field : fields()) {
        const auto value = settings.find(field.name);
        if (value == settings.end() || !field.set) continue;
        // The finite test guards number fields only: a word such as "loop" must still reach a
        // field that holds text.
        if (std::isfinite(toNumber(*value)) || !field.get(*this).is_number()) {
            field.set(*this, *value);
        }
    }
    if (object_id.empty()) {
        object_id = behaviour + "-" + std::to_string(toInt(1 + randomNumber() * MADE_UP_ID_COUNT));
    }
    // For example, -2 over A, B, C becomes 2 over A, C, B. The stored speed is now positive, so a
    // later call doesn't turn the points round again.
    if (path_speed < 0) {
        // The same start, then the other points from last to first.
        path_speed = -path_speed;
        if (!path_waypoints.empty()) std::reverse(path_waypoints.begin() + 1, path_waypoints.end());
    }
    // A new track each time, because copies of this body may still share the old one. The position
    // reached on the path is kept.
    track_ = std::make_shared<Track>(path_waypoints, pathTypeNamed(path_type), path_smooth == 1);
}

void Body::update(double factor) {
    if (track_->endsBy(currentPathPosition_)) path_speed = 0;
    if (path_speed != 0 && track_->canBeTravelled()) travel(factor);

    // With a spin of 1 and a factor of 1, the angle grows by 1 / 50 = 0.02 radians.
    const double turned = angle + rotationSpeed * factor / FRAMES_PER_RADIAN;
    if (std::isfinite(turned)) angle = turned;
}

/// The body is placed first and advances after, so its first step puts it on its first waypoint.
void Body::travel(double factor) {
    const Point before = position();
    const auto [point, heading] = track_->poseAt(currentPathPosition_);
    moveTo(point);
    if (std::isfinite(heading)) currentPathAngle = heading;
    currentPathPosition_ = track_->advanced(currentPathPosition_, path_speed, factor);
    // Measured from the positions, so it is zero when `moveTo` refused the point.
    pathStepPrevious_ = position() - before;
}

void Body::moveTo(Point point) {
    if (!isFinite(point)) return;
    x = point.x;
    y = point.y;
}

Json Body::getJSON(bool onlyChanged) const {
    Json record{{"template", template_}, {"object_id", object_id}};
    for (const auto& field : fields()) {
        Json value = field.get(*this);
        // Lists are not compared with the template: a filled one is written and an empty one left
        // out, even from a full record.
        const bool wanted =
            value.is_array()
                ? !value.empty()
                : !onlyChanged || value != BodyFactory::getDefaultValue(template_, field.name);
        if (wanted) record.emplace(field.name, std::move(value));
    }
    return record;
}

}  // namespace voidhop
