/*
 * Keeps one Path for each body sprite, both in a map keyed by the sprite's address and in one of
 * two layers that follow the camera. Map and layer must change together: redraws and lookups go by
 * the map, while what is seen hangs on the layers. The editing methods take their target from the
 * selection, which this code reads but never changes.
 */
#include "game/view/subcomponents/editor/EditorPaths.h"

#include <algorithm>
#include <ranges>

namespace voidhop {
namespace {

constexpr Point NEW_WAYPOINT_OFFSET{15, 15};

// A waypoint becomes the path's sibling in the layer, not its child, because Path::redraw throws
// away the path's children. The path must therefore have a parent by now, and taking the path out
// does not take its waypoints along.
void addWaypoint(Path& path, Point position, int index = -1) {
    path.addWayPoint(path.parent()->add<PathWaypoint>(position), index);
}

}  // namespace

EditorPaths::EditorPaths(const EditorSelection& selection)
    : selection_(selection), junkPathLayer_(add<Container>()), pathLayer_(add<Container>()) {}

void EditorPaths::followCamera(const LevelDragVO& camera) {
    // Has to be read before setScale below, after which the two would be equal. Line width and
    // handle size depend on the layer's scale, so only a zoom calls for a redraw.
    const bool zoomed = camera.zoom != pathLayer_->scaleX;
    pathLayer_->setPosition(camera.scrollOffset);
    pathLayer_->setScale(camera.zoom);
    // The junk offset is in level units: 10 at a zoom of 0.5 shifts the layer by 5.
    junkPathLayer_->setPosition(camera.scrollOffset + camera.junkLayerOffset * camera.zoom);
    junkPathLayer_->setScale(camera.zoom);
    if (!zoomed) return;
    for (const auto& [sprite, path] : paths_) path->redraw();
}

std::shared_ptr<Path> EditorPaths::pathOf(const BodySprite* sprite) const {
    const auto found = paths_.find(sprite);
    return found == paths_.end() ? nullptr : found->second;
}

std::shared_ptr<Path> EditorPaths::pathAdd(const std::shared_ptr<Body>& body,
                                           const std::shared_ptr<BodySprite>& sprite) {
    if (pathOf(sprite.get())) return nullptr;
    Container& layer = body->kind == BodyKind::JUNK ? *junkPathLayer_ : *pathLayer_;
    const auto path = paths_[sprite.get()] = layer.add<Path>(sprite, body);
    // The first stored point is the start, for which the body's sprite stands.
    for (const Point point : body->path_waypoints | std::views::drop(1)) addWaypoint(*path, point);
    return path;
}

void EditorPaths::pathRemove(const BodySprite* sprite) {
    const auto path = pathOf(sprite ? sprite : selection_.currentBodySprite().get());
    if (!path) return;
    for (const auto& waypoint : path->waypoints()) waypoint->removeFromParent();
    path->removeFromParent();
    // The key comes from the path, since the argument may have been null.
    paths_.erase(path->bodySprite().get());
}

void EditorPaths::pathClear() {
    junkPathLayer_->removeChildren();
    pathLayer_->removeChildren();
    paths_.clear();
}

void EditorPaths::pathAddWaypoint() {
    const auto sprite = selection_.currentBodySprite();
    if (!sprite) return;
    // Does nothing if there is a path already, so the lookup below finds one either way.
    pathAdd(selection_.currentEditBody(), sprite);

    Path& path = *pathOf(sprite.get());
    const auto selected = std::ranges::find(path.waypoints(), selection_.currentWaypoint());
    // Without a selected waypoint the new one goes to index 0, straight after the body. With the
    // waypoint at index 1 selected it goes to index 2.
    const auto index =
        selected == path.waypoints().end() ? 0 : selected - path.waypoints().begin() + 1;
    addWaypoint(path, selection_.currentEditSprite()->position() + NEW_WAYPOINT_OFFSET,
                static_cast<int>(index));
}

void EditorPaths::deleteWaypointTarget() {
    const auto waypoint = selection_.currentWaypoint();
    if (!waypoint) return;
    waypoint->removeFromParent();
    if (const auto path = waypoint->path.lock()) path->removeWayPoint(*waypoint);
}

void EditorPaths::followSelection() {
    for (const auto& member : selection_.members()) {
        if (const auto path = pathOf(member.get())) {
            // A member's position is relative to the group, so the path needs the group's offset
            // to find the body and carry its waypoints.
            path->update(selection_.multiTarget()->position());
        }
    }
    if (const auto path = pathOf(selection_.currentBodySprite().get())) path->update();
}

}  // namespace voidhop
