#include "game/view/mediators/editor/BodyEditing.h"

#include <algorithm>

#include "game/signals/EditorCommandSignals.h"
#include "game/view/components/SpaceView.h"
#include "platform/core/Json.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

bool isSameHeading(double a, double b) {
    return std::abs(std::remainder(a - b, 2 * PI)) < 1e-9;
}

/// Within half a turn either way, and short enough to be read in a row or a file.
double tidyAngle(double angle) {
    constexpr double STEPS_PER_RADIAN = 1000;
    return roundHalfUp(std::remainder(angle, 2 * PI) * STEPS_PER_RADIAN) / STEPS_PER_RADIAN;
}

}  // namespace

// Selecting.

void BodyEditing::select(const std::shared_ptr<BodySprite>& sprite, bool additive) {
    const auto former = view_.selection.currentEditBody();
    view_.selection.selectTarget(sprite, sprite ? view_.scene->getBody(*sprite) : nullptr,
                                 additive);
    // Going between a body and its waypoints keeps what has been typed and not yet applied.
    if (view_.selection.currentEditBody() != former) showProperties();
}

void BodyEditing::showProperties() {
    if (const auto& body = view_.selection.currentEditBody()) {
        injector_.get<EditBodyInfoRequestSig>().dispatch(body);
    } else {
        view_.hidePropertyBar();
    }
}

// Placing and deleting.

void BodyEditing::onBodyBuilt(const std::shared_ptr<Body>& body) {
    if (body->path_waypoints.size() < 2) return;
    view_.paths->pathAdd(body, view_.scene->getBodySprite(body));
}

void BodyEditing::place(Point at) {
    const auto name = view_.palette->getBrushTemplate();
    if (!name) return;
    const Point position = view_.getLayerOffset(at);
    injector_.get<EditCreateBodySig>().dispatch(
        {roundHalfUp(position.x), roundHalfUp(position.y), *name});
}

void BodyEditing::deleteSelection() {
    EditorSelection& selection = view_.selection;
    if (selection.isTargetWaypoint()) {
        // The waypoint stays selected, and so does its body's panel, with nothing left to drag: a
        // second press of the key must not take the whole body as well.
        if (!selection.currentEditSprite()->parent()) return;
        view_.paths->deleteWaypointTarget();
        view_.handles->setTarget(nullptr);
        return sendPlacement();
    }

    Bodies doomed;
    if (selection.currentEditBody()) doomed.push_back(selection.currentEditBody());
    for (const auto& member : selection.members()) {
        doomed.push_back(selection.multiSelectionGetBody(*member));
    }
    if (doomed.empty()) return;
    select(nullptr);
    for (const auto& body : doomed) deleteBody(body);
    followListOrder();
}

void BodyEditing::deleteBody(const std::shared_ptr<Body>& body) {
    const auto sprite = view_.scene->getBodySprite(body);
    if (body->kind == BodyKind::SHIP &&
        std::ranges::count(bodiesOf(*sprite->parent()), BodyKind::SHIP, &Body::kind) == 1) {
        return Logger::warn("The level cannot do without its ship.");
    }
    view_.paths->pathRemove(sprite.get());
    injector_.get<EditDeleteBodySig>().dispatch({body, sprite.get()});
}

// Moving, turning and restacking.

void BodyEditing::commitDrag() {
    if (!view_.selection.hasMultiSelection()) return sendPlacement();
    // Each edit puts a sprite at its body's position, to which the group must add nothing.
    view_.selection.settleGroup();
    for (const auto& member : view_.selection.members()) sendPlacement(member);
}

void BodyEditing::restack(int delta) {
    if (!view_.selection.currentEditBody() || view_.selection.isTargetWaypoint()) return;
    view_.selection.changeBodyLevel(delta);
    sendPlacement();
    followListOrder();
}

void BodyEditing::sendPlacement(const std::shared_ptr<BodySprite>& member) {
    const auto edit = view_.getUpdatedBodyParams(member);
    if (!edit) return;
    const Body& body = *edit->body;
    Json params = *edit->params;
    if (params.contains("level")) params["level"] = listPlace(edit->body, params["level"]);
    // By way of degrees, an angle that was not touched would come back slightly changed.
    const double angle = params["angle"];
    params["angle"] = isSameHeading(angle, body.angle) ? body.angle : tidyAngle(angle);
    injector_.get<EditBodySig>().dispatch({edit->body, std::make_shared<const Json>(params)});

    view_.redraw();
    if (member) return;
    view_.propertyBar->setParam("x", body.x);
    view_.propertyBar->setParam("y", body.y);
    view_.propertyBar->setParam("angle", body.angle);
    view_.propertyBar->setParam("level", body.level);
}

/// The list holds the junk and the other bodies mixed, and each layer only one of the two.
int BodyEditing::listPlace(const std::shared_ptr<Body>& body, int layerIndex) const {
    return bodiesOf(*view_.scene->getBodySprite(body)->parent()).at(layerIndex)->level;
}

Bodies BodyEditing::bodiesOf(const Container& layer) const {
    Bodies bodies;
    for (const auto& child : layer.children()) {
        bodies.push_back(view_.scene->getBody(static_cast<const BodySprite&>(*child)));
    }
    std::ranges::sort(bodies, {}, &Body::level);
    return bodies;
}

/// An edit can change the places of other bodies too, and those are not announced.
void BodyEditing::followListOrder() {
    for (Container* layer : {&view_.scene->bodyLayer(), &view_.scene->junkLayer()}) {
        for (const auto& body : bodiesOf(*layer)) {
            const auto sprite = view_.scene->getBodySprite(body);
            sprite->level = body->level;
            layer->addChild(sprite);
        }
    }
}

// The panel and the path.

void BodyEditing::applyProperties() {
    const auto body = view_.selection.currentEditBody();
    if (!body) return;
    const Point before = body->position();
    injector_.get<EditBodySig>().dispatch(view_.getUpdatedProperties());
    followListOrder();
    // A negative speed has reversed the body's waypoints, and a path starts where its body is.
    reloadPath();
    if (body->position() != before) sendPlacement();

    view_.redraw();
    showProperties();
}

void BodyEditing::reloadPath() {
    const auto body = view_.selection.currentEditBody();
    select(view_.selection.currentBodySprite());
    view_.paths->pathRemove();
    onBodyBuilt(body);
}

void BodyEditing::addWaypoint() {
    view_.paths->pathAddWaypoint();
    sendPlacement();
}

void BodyEditing::reversePath() {
    if (!view_.paths->pathOf(view_.selection.currentBodySprite().get())) return;
    view_.pathReverse();
    // In this order: whatever the speed's sign does to the stored waypoints, those on the screen
    // then replace them. The other way round it would reverse them a second time.
    injector_.get<EditBodySig>().dispatch(view_.getUpdatedProperties());
    followListOrder();
    sendPlacement();
    view_.updateMouse();
    showProperties();
}

}  // namespace voidhop
