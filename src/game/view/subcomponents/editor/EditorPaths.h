#pragma once

#include "game/signals/ValueObjects.h"
#include "game/view/subcomponents/editor/EditorSelection.h"

namespace voidhop {

/// The paths of a level's bodies with their waypoints, in two layers that lie exactly over the
/// scene's bodies and its junk.
class EditorPaths : public Container {
public:
    explicit EditorPaths(const EditorSelection& selection);

    void followCamera(const LevelDragVO& camera);

    /// Null for a sprite without one.
    std::shared_ptr<Path> pathOf(const BodySprite* sprite) const;

    /// Shows the waypoints that the body stores. Null when the sprite has a path already.
    std::shared_ptr<Path> pathAdd(const std::shared_ptr<Body>& body,
                                  const std::shared_ptr<BodySprite>& sprite);
    /// That of the sprite, or else of the selection.
    void pathRemove(const BodySprite* sprite = nullptr);
    void pathClear();

    /// Beside the selected body or waypoint, and next after it on the path.
    void pathAddWaypoint();
    /// The waypoint stays selected, and so still stands for its body.
    void deleteWaypointTarget();

    /// Redraws the paths that a drag of the selection has changed.
    void followSelection();

private:
    const EditorSelection& selection_;
    std::shared_ptr<Container> junkPathLayer_;
    std::shared_ptr<Container> pathLayer_;
    std::map<const BodySprite*, std::shared_ptr<Path>> paths_;
};

}  // namespace voidhop
