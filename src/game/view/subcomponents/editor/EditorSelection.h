#pragma once

#include <map>

#include "game/view/subcomponents/editor/Path.h"
#include "platform/controls/TransformTool.h"

namespace voidhop {

/// What the editor is working on, with the handles kept on it: nothing, one body, one waypoint, or
/// a group of two or more bodies of one layer.
///
/// A group is a container in that layer. Dragging it moves the container, whose position is
/// therefore the offset of every member.
class EditorSelection {
public:
    using SpritePtr = std::shared_ptr<BodySprite>;

    explicit EditorSelection(TransformTool& handles) : handles_(handles) {}

    /// Without a sprite it clears the selection. An additive press takes a body into the group or
    /// out of it; what cannot join is selected alone.
    void selectTarget(SpritePtr sprite, std::shared_ptr<Body> body = nullptr,
                      bool additive = false);
    void clear() { selectTarget(nullptr); }

    /// What is selected alone. The body of a waypoint is that of its path.
    const SpritePtr& currentEditSprite() const { return currentEditSprite_; }
    const std::shared_ptr<Body>& currentEditBody() const { return currentEditBody_; }
    /// The sprite of `currentEditBody`.
    SpritePtr currentBodySprite() const;
    std::shared_ptr<PathWaypoint> currentWaypoint() const;
    bool isTargetWaypoint() const { return currentWaypoint() != nullptr; }

    bool hasMultiSelection() const { return multiTarget_ != nullptr; }
    /// Null without a group.
    const std::shared_ptr<Container>& multiTarget() const { return multiTarget_; }
    std::vector<SpritePtr> members() const;
    /// Null for a sprite that is no member.
    std::shared_ptr<Body> multiSelectionGetBody(const BodySprite& sprite) const;
    /// Into the group that exists, and out of it. The sprite stays where it is on the screen.
    void multiSelectionAdd(const SpritePtr& sprite, std::shared_ptr<Body> body);
    void multiSelectionRemove(const SpritePtr& sprite);
    /// Hands the group's offset on to its members, which stay where they are on the screen.
    void settleGroup();

    /// The body selected alone trades places with the one that many places further to the front.
    void changeBodyLevel(int delta);

private:
    bool canJoin(const BodySprite& sprite) const;
    void selectAlone(SpritePtr sprite, std::shared_ptr<Body> body);
    void startGroup();
    void dissolveGroup();

    TransformTool& handles_;
    SpritePtr currentEditSprite_;
    std::shared_ptr<Body> currentEditBody_;
    std::shared_ptr<Container> multiTarget_;
    std::map<const BodySprite*, std::shared_ptr<Body>> spriteBodies_;
};

}  // namespace voidhop
