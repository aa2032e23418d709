/*
 * Turns presses into one of two exclusive states: a single sprite, possibly null, in
 * currentEditSprite_, or a group in multiTarget_. While a group exists the single sprite and body
 * are null, and spriteBodies_ gives the members' bodies by sprite address. Members move from their
 * layer into the group's container and back, and each move converts their position and looks up
 * their place in the drawing order. The transform handles follow every change of state.
 */
#include "game/view/subcomponents/editor/EditorSelection.h"

#include <algorithm>

namespace voidhop {
namespace {

/// How many sprites at the bottom of the container belong beneath this one.
int placeAmong(const Container& container, const BodySprite& sprite) {
    // Stops at the first child that is no body or has a higher level. Among levels 1, 3, 3, 5 a
    // sprite of level 3 gets index 3: above its equals, beneath the 5.
    const auto above = std::ranges::find_if(container.children(), [&](const auto& child) {
        const auto* other = dynamic_cast<const BodySprite*>(child.get());
        return !other || other->level > sprite.level;
    });
    return static_cast<int>(above - container.children().begin());
}

}  // namespace

void EditorSelection::selectTarget(SpritePtr sprite, std::shared_ptr<Body> body, bool additive) {
    // A member is known by its stored body, so it has to be added with one that is not null.
    const bool isMember = sprite && multiSelectionGetBody(*sprite);
    if (isMember) {
        // A plain press on a member is about to drag the whole group.
        if (!additive) return;
        multiSelectionRemove(sprite);
        // One body is no group. Clearing puts the last member back into the layer and leaves
        // nothing selected.
        if (multiTarget_->numChildren() < 2) clear();
    } else if (additive && sprite == currentEditSprite_) {
        clear();
    } else if (additive && sprite && canJoin(*sprite)) {
        if (!multiTarget_) startGroup();
        multiSelectionAdd(sprite, std::move(body));
    } else {
        // Comes first so that the old members are back in their layer, at layer positions, before
        // the handles go elsewhere.
        dissolveGroup();
        selectAlone(std::move(sprite), std::move(body));
    }
    handles_.redraw();
}

bool EditorSelection::canJoin(const BodySprite& sprite) const {
    // The group's container lies in the layer itself, so a candidate is compared with the
    // container's parent, not with the container.
    if (multiTarget_) return sprite.parent() == multiTarget_->parent();
    return currentEditSprite_ && !isTargetWaypoint() &&
           sprite.parent() == currentEditSprite_->parent();
}

void EditorSelection::selectAlone(SpritePtr sprite, std::shared_ptr<Body> body) {
    currentEditSprite_ = std::move(sprite);
    // Looks at currentEditSprite_, so the assignment above must come first. For a waypoint the
    // `body` argument is ignored, and its path must still exist.
    const auto waypoint = currentWaypoint();
    currentEditBody_ = waypoint ? waypoint->path.lock()->body() : std::move(body);
    handles_.setTarget(currentEditSprite_,
                       waypoint ? TransformTool::Handles::NONE : TransformTool::Handles::ROTATE);
}

std::shared_ptr<PathWaypoint> EditorSelection::currentWaypoint() const {
    return std::dynamic_pointer_cast<PathWaypoint>(currentEditSprite_);
}

EditorSelection::SpritePtr EditorSelection::currentBodySprite() const {
    const auto waypoint = currentWaypoint();
    if (!waypoint) return currentEditSprite_;
    const auto path = waypoint->path.lock();
    return path ? path->bodySprite() : nullptr;
}

std::vector<EditorSelection::SpritePtr> EditorSelection::members() const {
    std::vector<SpritePtr> sprites;
    if (!multiTarget_) return sprites;
    for (const auto& child : multiTarget_->children()) {
        // The cast holds because multiSelectionAdd is what fills the container, and it takes only
        // body sprites.
        sprites.push_back(std::static_pointer_cast<BodySprite>(child));
    }
    return sprites;
}

std::shared_ptr<Body> EditorSelection::multiSelectionGetBody(const BodySprite& sprite) const {
    const auto found = spriteBodies_.find(&sprite);
    return found == spriteBodies_.end() ? nullptr : found->second;
}

void EditorSelection::startGroup() {
    multiTarget_ = currentEditSprite_->parent()->add<Container>();
    // The single selection must join before it is cleared, and the handles are set last because
    // selectAlone points them at nothing.
    multiSelectionAdd(currentEditSprite_, currentEditBody_);
    selectAlone(nullptr, nullptr);
    handles_.setTarget(multiTarget_);
}

void EditorSelection::dissolveGroup() {
    if (!multiTarget_) return;
    // members() returns a copy, so moving the sprites out does not disturb the loop.
    for (const auto& member : members()) multiSelectionRemove(member);
    multiTarget_->removeFromParent();
    multiTarget_.reset();
    spriteBodies_.clear();
}

void EditorSelection::settleGroup() {
    for (const auto& member : members()) {
        // A member at (10, 0) in a group at (30, 5) goes to (40, 5). The group may be set to zero
        // only after all members have taken its offset.
        member->setPosition(member->position() + multiTarget_->position());
    }
    multiTarget_->setPosition({});
}

void EditorSelection::multiSelectionAdd(const SpritePtr& sprite, std::shared_ptr<Body> body) {
    spriteBodies_[sprite.get()] = std::move(body);
    multiTarget_->addChildAt(sprite, placeAmong(*multiTarget_, *sprite));
    sprite->setPosition(sprite->position() - multiTarget_->position());
}

void EditorSelection::multiSelectionRemove(const SpritePtr& sprite) {
    spriteBodies_.erase(sprite.get());
    Container& layer = *multiTarget_->parent();
    layer.addChildAt(sprite, placeAmong(layer, *sprite));
    sprite->setPosition(sprite->position() + multiTarget_->position());
}

void EditorSelection::changeBodyLevel(int delta) {
    if (!currentEditSprite_ || isTargetWaypoint()) return;
    Container& layer = *currentEditSprite_->parent();
    const int from = layer.childIndex(*currentEditSprite_);
    // Keeps the target inside the layer: at index 3 of 5 children, a delta of 4 becomes 1 and a
    // delta of -10 becomes -3.
    const int to = from + std::clamp(delta, -from, layer.numChildren() - 1 - from);
    layer.swapChildren(*currentEditSprite_, *layer.children()[to]);
}

}  // namespace voidhop
